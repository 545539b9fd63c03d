import unittest

import palcheck
import progtest

SMALL = progtest.SANITIZED
AB_WORDS = list(palcheck.all_words(b"ab", 7 if SMALL else 9))
ABC_WORDS = list(palcheck.all_words(b"abc", 4 if SMALL else 6))
# Words of 8-bit bytes, white space excepted: high bytes mixed with low ones.
BYTE_LETTERS = bytes(c for c in range(256) if c not in palcheck.WHITE_SPACE)
BYTE_WORDS = (palcheck.random_words(7, 40, range(1, 30), BYTE_LETTERS) +
              palcheck.random_words(8, 40, range(1, 30), b"ab\x80\xe1\xff"))


def generated_words():
    """Words and palindromes from the project's generators over 2, 4 and 26 letters."""
    words = []
    for seed, (length, alphabet) in enumerate([(37, 2), (120, 2), (64, 4), (150, 4), (90, 26), (200, 26)]):
        for generator in ("palfill_gen_word", "palfill_gen_pal"):
            line = progtest.run(generator, args=(length, alphabet, seed + 1)).stdout
            words.append(line.rstrip(b"\n"))
    return words


class ShortestPalindrome(unittest.TestCase):
    solvers = ["palfill_ref"]

    def check_solver_on(self, name, words):
        for word, res in zip(words, palcheck.run_all(name, words)):
            self.assertEqual(0, res.status, f"{name} {word!r}: {res.stderr[-300:]!r}")
            self.assertEqual(b"", res.stderr, f"{name} {word!r}")
            self.assertIsNone(palcheck.answer_problem(word, res.stdout), f"{name} {word!r}")

    def test_all_short_words(self):
        for name in self.solvers:
            self.check_solver_on(name, AB_WORDS + ABC_WORDS)

    def test_generated_words(self):
        words = generated_words()
        for name in self.solvers:
            self.check_solver_on(name, words)

    def test_byte_words(self):
        for name in self.solvers:
            self.check_solver_on(name, BYTE_WORDS)


@unittest.skipIf(progtest.SANITIZED, "the sanitizers' shadow memory hides the programs' own")
class LinearMemory(unittest.TestCase):
    def test_no_quadratic_table(self):
        # A table of 8,000 x 8,000 cells would take 256 MB at four bytes a cell.
        word = palcheck.random_words(3, 1, [8000], b"abcd")[0] + b"\n"
        for name in ["palfill_ref"]:
            peak, status = palcheck.peak_memory_kib(name, word)
            self.assertEqual(0, status)
            self.assertLess(peak, 32 * 1024, name)


if __name__ == "__main__":
    progtest.main()
