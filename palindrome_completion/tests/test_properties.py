import unittest

import palcheck
import palmodel
import progtest

SMALL = progtest.SANITIZED
AB_WORDS = list(palcheck.all_words(b"ab", 7 if SMALL else 9))
ABC_WORDS = list(palcheck.all_words(b"abc", 4 if SMALL else 6))
SHORT_WORDS = AB_WORDS + ABC_WORDS
# Words of 8-bit bytes, white space excepted: high bytes mixed with low ones.
BYTE_LETTERS = bytes(c for c in range(256) if c not in palcheck.WHITE_SPACE)
BYTE_WORDS = (palcheck.random_words(7, 40, range(1, 30), BYTE_LETTERS) +
              palcheck.random_words(8, 40, range(1, 30), b"ab\x80\xe1\xff"))

EXACT_SOLVERS = ("palfill_ref", "palfill_ckpt", "palfill_dac", "palfill_fulltab", "palfill_bits16", "palfill_brute")
# The exhaustive search builds every candidate with a full table: keep its words short.
BRUTE_MAX_LENGTH = 60 if SMALL else 120
# The model computes every length with a full table.
MODEL_MAX_LENGTH = 40


def generated_words():
    """Words and palindromes from the project's generators over 2, 4 and 26 letters."""
    words = []
    sizes = [(37, 2), (120, 2), (64, 4), (150, 4), (90, 26), (200, 26)] + ([] if SMALL else [(600, 3), (900, 26)])
    for seed, (length, alphabet) in enumerate(sizes):
        for generator in ("palfill_gen_word", "palfill_gen_pal"):
            line = progtest.run(generator, args=(length, alphabet, seed + 1)).stdout
            words.append(line.rstrip(b"\n"))
    words += palcheck.random_words(5, 60, range(5, 40), b"abcdefg")
    return words


GENERATED_WORDS = generated_words()
ALL_WORDS = SHORT_WORDS + GENERATED_WORDS + BYTE_WORDS


def words_for(name, words):
    return [w for w in words if name != "palfill_brute" or len(w) <= BRUTE_MAX_LENGTH]


class Outputs:
    """Every solver's results on every word it is given, run once."""
    cache = {}

    @classmethod
    def of(cls, name):
        if name not in cls.cache:
            words = words_for(name, ALL_WORDS)
            cls.cache[name] = dict(zip(words, palcheck.run_all(name, words)))
        return cls.cache[name]


class ShortestPalindrome(progtest.TestCase):
    def test_exact_solvers_print_a_shortest_palindrome(self):
        for name in EXACT_SOLVERS:
            for word, res in Outputs.of(name).items():
                self.assertEqual((0, b""), (res.status, res.stderr), f"{name} {word!r}")
                self.assertIsNone(palcheck.answer_problem(word, res.stdout), f"{name} {word!r}")

    def test_greedy_answers_as_the_reference_or_stops_cleanly(self):
        ref = Outputs.of("palfill_ref")
        stops = 0
        for word, res in Outputs.of("palfill_greedy").items():
            if res.status == 0:
                self.assertEqual(ref[word].stdout, res.stdout, repr(word))
                self.assertEqual(b"", res.stderr, repr(word))
            else:
                stops += 1
                self.assertEqual((3, b""), (res.status, res.stdout), repr(word))
                self.assertRegex(res.stderr, rb"^palfill_greedy: \S+:\d+: Assertion `ans\.size\(\) == "
                                 rb"min_length_(odd|even)' failed\.\n$", repr(word))
        self.assertGreater(stops, 0)


class ExactAnswers(progtest.TestCase):
    def test_each_solver_prints_the_palindrome_its_aligner_picks(self):
        # The tie rules of the search and each aligner's choice of common subsequence, against the model.
        for name in palmodel.ALIGNERS:
            for word, res in Outputs.of(name).items():
                if len(word) > MODEL_MAX_LENGTH:
                    continue
                expected = palmodel.printed(name, word)
                if isinstance(expected, str):
                    self.assertEqual((3, b""), (res.status, res.stdout), f"{name} {word!r}: must stop")
                    self.assertIn(f"min_length_{expected}' failed".encode(), res.stderr, f"{name} {word!r}")
                else:
                    self.assertEqual((0, expected), (res.status, res.stdout), f"{name} {word!r}")


class SolverAgreements(progtest.TestCase):
    def assert_same(self, name, other, words):
        mine, theirs = Outputs.of(name), Outputs.of(other)
        for word in words:
            self.assertEqual(theirs[word].stdout, mine[word].stdout, f"{name} / {other} on {word!r}")

    def test_checkpointed_and_exhaustive_print_what_the_full_table_prints(self):
        self.assert_same("palfill_ckpt", "palfill_fulltab", ALL_WORDS)
        self.assert_same("palfill_brute", "palfill_fulltab", words_for("palfill_brute", ALL_WORDS))

    def test_divide_and_conquer_prints_what_the_reference_prints_over_two_letters(self):
        words = list(palcheck.all_words(b"ab", 8 if SMALL else 10))
        for word, ours, ref in zip(words, palcheck.run_all("palfill_dac", words), palcheck.run_all("palfill_ref", words)):
            self.assertEqual(ref.stdout, ours.stdout, repr(word))

    def test_counts_agree(self):
        ref = Outputs.of("palfill_ref")
        for name in EXACT_SOLVERS:
            for word, res in Outputs.of(name).items():
                self.assertEqual(ref[word].stdout.split(b"\n")[0], res.stdout.split(b"\n")[0], f"{name} {word!r}")


@unittest.skipIf(progtest.SANITIZED, "the sanitizers' shadow memory hides the programs' own")
class SolverMemory(progtest.TestCase):
    def test_no_quadratic_table(self):
        # A table of 8,000 x 8,000 four-byte cells would take 256 MB; the checkpointed
        # aligner keeps about 2 sqrt(n) rows, the bit table n^2 / 32 bytes (2 MB).
        word = progtest.run("palfill_gen_pal", args=(8000, 4, 3)).stdout
        for name in ("palfill_ref", "palfill_ckpt", "palfill_dac", "palfill_bits16", "palfill_greedy"):
            _, status, peak = palcheck.measured_run(name, word)
            self.assertEqual(0, status, name)
            self.assertLess(peak, 32 * 1024, name)


if __name__ == "__main__":
    progtest.main()
