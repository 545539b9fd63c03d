"""Range-table palindrome solvers at and beyond the longest word they take."""

import random

import progtest
from progtest import Case
from test_range_tables import SOLVERS, WORD_BYTES, parse_answer

MAX_LETTERS = 32768


class Limits(progtest.TestCase):
    def test_longest_word_prints_deep_ranges(self):
        # The printer recurses once per letter pair: half the word deep for
        # the two halves, nearly all of it for the scattered letters. (The
        # triangle's column-wise fill is slow at this size, and everything is
        # under the sanitizers, so those runs are fewer.)
        rng = random.Random(3)
        scattered = bytes(rng.choice(WORD_BYTES) for _ in range(MAX_LETTERS))
        solvers = ("palfill_alt_ckpt",) if progtest.SANITIZED else ("palfill_alt_ckpt", "palfill_alt_tri")
        if not progtest.SANITIZED:
            halves = b"a" * (MAX_LETTERS // 2) + b"b" * (MAX_LETTERS // 2)
            want = b"%d\n%s\n" % (MAX_LETTERS // 2, halves + b"a" * (MAX_LETTERS // 2))
            progtest.check_case(self, Case("palfill_alt_ckpt", halves, want, 0, "", note="two halves"))
        outs = [progtest.run(p, scattered) for p in solvers]
        for p, res in zip(solvers, outs):
            self.assertEqual((0, b""), (res.status, res.stderr), p)
            self.assertEqual(outs[0].stdout, res.stdout, p)
        count = parse_answer(self, solvers[0], scattered, outs[0].stdout)
        self.assertGreater(count, MAX_LETTERS * 3 // 4)

    def test_solvers_agree_on_a_long_word(self):
        size = 1500 if progtest.SANITIZED else 6000
        rng = random.Random(5)
        word = bytes(rng.choice(WORD_BYTES) for _ in range(size))
        outs = [progtest.run(p, word) for p in SOLVERS]
        for p, res in zip(SOLVERS, outs):
            self.assertEqual((0, outs[0].stdout), (res.status, res.stdout), p)
        parse_answer(self, SOLVERS[0], word, outs[0].stdout)

    def test_words_beyond_the_cells_are_refused(self):
        # The triangle's size in 32-bit arithmetic would end at 46,341 letters,
        # but 16-bit costs already wrap past 32,768.
        for p in SOLVERS:
            for size in (MAX_LETTERS + 1, 46342, 200000):
                with self.subTest(program=p, size=size):
                    res = progtest.check_rejected(self, p, b"q" * size + b"\n",
                                                  fragment=b"word of %d letters is longer than the 32768" % size)
                    self.assertEqual(b"", res.stdout)
                    self.assertEqual(1, res.stderr.count(b"\n"))


if __name__ == "__main__":
    progtest.main()
