"""Range-table palindrome solvers: palfill_alt_full, palfill_alt_tri, palfill_alt_ckpt.

All three must print the same two lines for every word. The tests hold them
to a small model of the range table and its printer (the exact palindrome),
to an independent count (longest palindromic subsequence by a longest common
subsequence with the reversed word) and, when it is built, to palfill_ref's
count.
"""

import os
import random

import palcheck
import progtest
from progtest import Case

SOLVERS = ("palfill_alt_full", "palfill_alt_tri", "palfill_alt_ckpt")
WORD_BYTES = bytes(b for b in range(256) if b not in palcheck.WHITE_SPACE)


def fewest_insertions(word):
    """|word| minus its longest palindromic subsequence, found as the longest
    common subsequence of the word and its reverse."""
    rev = word[::-1]
    prev = [0] * (len(rev) + 1)
    for a in word:
        cur = [0]
        for j, b in enumerate(rev):
            cur.append(prev[j] + 1 if a == b else max(prev[j + 1], cur[j]))
        prev = cur
    return len(word) - prev[-1]


def modelled_palindrome(word):
    """The palindrome the range printer writes: at each range the first of
    cost 0 (the range itself), equal ends around the inside, a copy of the
    left letter on the right, a copy of the right letter on the left."""
    n = len(word)
    cost = [[0] * n for _ in range(n)]
    for r in range(1, n):
        for l in range(r - 1, -1, -1):
            c = min(cost[l][r - 1], cost[l + 1][r]) + 1
            if word[l] == word[r]:
                c = min(c, cost[l + 1][r - 1])
            cost[l][r] = c
    left, right = bytearray(), bytearray()
    l, r = 0, n - 1
    while l <= r and cost[l][r] != 0:
        if word[l] == word[r] and cost[l][r] == cost[l + 1][r - 1]:
            left.append(word[l]), right.append(word[r])
            l, r = l + 1, r - 1
        elif cost[l][r] == cost[l + 1][r] + 1:
            left.append(word[l]), right.append(word[l])
            l += 1
        else:
            left.append(word[r]), right.append(word[r])
            r -= 1
    return bytes(left) + word[l:r + 1] + bytes(reversed(right))


def expected_output(word):
    pal = modelled_palindrome(word)
    return b"%d\n%s\n" % (len(pal) - len(word), pal)


def parse_answer(test, name, word, out):
    lines = out.split(b"\n")
    test.assertEqual(3, len(lines), f"{name}: two lines expected, got {out[:80]!r}")
    test.assertEqual(b"", lines[2])
    test.assertRegex(lines[0], rb"^(0|[1-9][0-9]*)$", name)
    count, pal = int(lines[0]), lines[1]
    test.assertEqual(pal, pal[::-1], f"{name}: not a palindrome")
    test.assertEqual(len(word) + count, len(pal), f"{name}: length and count disagree")
    test.assertTrue(palcheck.is_subsequence(word, pal), f"{name}: the word is not a subsequence of the answer")
    return count


def structured_words(length, seed):
    """Words of one length whose printing walks the right ends differently:
    it stays at the last right end (distinct letters), lowers it one by one
    down to 1 ("aa" and then distinct letters: a copy of the right letter goes
    on the left every time), lowers it to the middle around equal ends (a
    palindrome broken in the middle), or mixes the moves (random words)."""
    rng = random.Random(seed * 1000 + length)
    half = bytes(rng.choice(b"abcd") for _ in range(max(length - 2, 0) // 2))
    broken = (half + b"yz" + bytes(reversed(half)) + b"x")[:length]
    return [
        WORD_BYTES[:length],
        (b"aa" + WORD_BYTES[1:])[:length],
        broken,
        b"a" * (length - 1) + b"b",
        bytes(rng.choice(b"ab") for _ in range(length)),
        bytes(rng.choice(b"abc") for _ in range(length)),
    ]


class Examples(progtest.TestCase):
    def test_known_words(self):
        table = [
            (b"x", b"0\nx\n"),
            (b"aa", b"0\naa\n"),
            (b"ab", b"1\naba\n"),
            (b"ca", b"1\ncac\n"),
            (b"abc", b"2\nabcba\n"),
            (b"race", b"3\nracecar\n"),
            (b"google", b"2\nelgoogle\n"),
            (b"abca", b"1\nabcba\n"),
            (b"aab", b"1\nbaab\n"),
            (b"banana", b"1\nbananab\n"),
            (b"abba", b"0\nabba\n"),
            (b"aba", b"0\naba\n"),
            (b"  race car\n", b"3\nracecar\n"),
            (b"\t\r\nab\vcd", b"1\naba\n"),
            (b"Aa", b"1\nAaA\n"),
            (b"a\x00b", b"2\na\x00b\x00a\n"),
            (b"\xff\x80", b"1\n\xff\x80\xff\n"),
            (b"", b"0\n\n"),
            (b" \n\t  ", b"0\n\n"),
        ]
        progtest.check_cases(self, [Case(p, stdin, out, 0, "") for p in SOLVERS for stdin, out in table])

    def test_model_agrees_with_the_known_words(self):
        for word, out in [(b"ab", b"1\naba\n"), (b"google", b"2\nelgoogle\n"), (b"banana", b"1\nbananab\n")]:
            self.assertEqual(out, expected_output(word))


class ShortWords(progtest.TestCase):
    def test_printing_across_row_blocks(self):
        # Blocks of 2 rows up to 8 letters, 3 rows for 9 to 15, 4 for 16 to 24,
        # 5 from 25: each shape walks the right ends differently.
        lengths = list(range(1, 21)) + [24, 25, 26, 35, 36, 37]
        cases = []
        for length in lengths:
            for word in structured_words(length, 1):
                cases += [Case(p, word, expected_output(word), 0, "", note=repr(word)) for p in SOLVERS]
        progtest.check_cases(self, cases)

    def test_every_word_of_two_letters_up_to_seven(self):
        # Only equality of letters steers the table and the printer, so words
        # starting with "a" stand for all.
        words = [b"a" + bytes(b"ab"[(i >> k) & 1] for k in range(length - 1)) for length in range(1, 8)
                 for i in range(1 << (length - 1))]
        progtest.check_cases(self, [Case(p, w, expected_output(w), 0, "", note=repr(w)) for p in SOLVERS
                                    for w in words])


class GeneratedWords(progtest.TestCase):
    def words(self):
        sizes = (40, 150) if progtest.SANITIZED else (60, 250, 700)
        rng = random.Random(20261221)
        for size in sizes:
            for alphabet in (b"a", b"ab", b"abcd", bytes(range(97, 123)), WORD_BYTES):
                yield bytes(rng.choice(alphabet) for _ in range(size))

    def test_solvers_agree_and_count_is_fewest(self):
        ref_built = os.path.exists(os.path.join(progtest.BIN_DIR, "palfill_ref"))
        for word in self.words():
            outs = {p: progtest.run(p, word) for p in SOLVERS}
            note = f"{len(word)} letters {word[:12]!r}"
            for p, res in outs.items():
                self.assertEqual((0, b""), (res.status, res.stderr), f"{p} {note}")
                self.assertEqual(outs[SOLVERS[0]].stdout, res.stdout, f"{p} differs from {SOLVERS[0]} on {note}")
            count = parse_answer(self, SOLVERS[0], word, outs[SOLVERS[0]].stdout)
            self.assertEqual(fewest_insertions(word), count, note)
            if len(word) <= 250:
                self.assertEqual(expected_output(word), outs[SOLVERS[0]].stdout, note)
            if ref_built:
                ref = progtest.run("palfill_ref", word)
                self.assertEqual(0, ref.status, note)
                self.assertEqual(count, int(ref.stdout.split(b"\n")[0]), f"palfill_ref count on {note}")

    def test_count_agrees_with_palfill_ref(self):
        if not os.path.exists(os.path.join(progtest.BIN_DIR, "palfill_ref")):
            self.skipTest("palfill_ref is not built")
        rng = random.Random(7)
        for size in (1, 2, 3, 17, 100, 999):
            for alphabet in (b"ab", b"xyz", WORD_BYTES):
                word = bytes(rng.choice(alphabet) for _ in range(size))
                ref = progtest.run("palfill_ref", word)
                self.assertEqual(0, ref.status)
                for p in SOLVERS:
                    res = progtest.run(p, word)
                    self.assertEqual(ref.stdout.split(b"\n")[0], res.stdout.split(b"\n")[0], f"{p} {word[:12]!r}")


if __name__ == "__main__":
    progtest.main()
