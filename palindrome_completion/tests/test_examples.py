import re

import palcheck
import progtest
from progtest import Case

SOLVERS = ("palfill_ref", "palfill_ckpt", "palfill_dac", "palfill_fulltab", "palfill_bits16", "palfill_greedy",
           "palfill_brute")
FULL_TABLE = ("palfill_fulltab", "palfill_ckpt", "palfill_brute")


def answer(count, palindrome):
    return f"{count}\n{palindrome}\n".encode("latin-1")


# word, count, the palindrome palfill_ref prints.
REF_ANSWERS = [
    ("x", 0, "x"),
    ("aa", 0, "aa"),
    ("aba", 0, "aba"),
    ("abba", 0, "abba"),
    ("ab", 1, "bab"),
    ("ba", 1, "aba"),
    ("abc", 2, "cbabc"),
    ("aab", 1, "baab"),
    ("aabb", 2, "bbaabb"),
    ("abca", 1, "acbca"),
    ("race", 3, "ecarace"),
    ("banana", 1, "bananab"),
    ("xxyyzx", 2, "xzxyyxzx"),
    ("attrratra", 3, "artatrrtatra"),
    ("aaaarrarara", 3, "araraarraarara"),
    ("aarrta", 2, "atarrata"),
    ("aattrar", 3, "rarattarar"),
    ("aaarrara", 2, "araarraara"),
    ("abaab", 1, "abaaba"),
    ("engineering", 5, "gengirneenrigneg"),
    ("supersequence", 8, "ecnesuqpesrsepqusence"),
]

# Inputs that differ only in what surrounds the word, and the empty word.
READ_CASES = [
    ("  race car\n", answer(3, "ecarace"), "only the first word is read"),
    ("\t\n\v\f\r abc\tdef", answer(2, "cbabc"), "every white-space byte delimits"),
    ("abc", answer(2, "cbabc"), "no newline at the end"),
    ("", answer(0, ""), "empty input"),
    (" \n\t ", answer(0, ""), "white space only"),
]

# Bytes 128-255 are letters like any other, each compared by its own value.
HIGH_BYTE_CASES = [
    (b"\xe9", b"0\n\xe9\n"),
    (b"a\xff", b"1\n\xffa\xff\n"),
    (b"a\xe1", b"1\n\xe1a\xe1\n"),
    (b"\x80\xff\x80", b"0\n\x80\xff\x80\n"),
    (b"\xe9t\xe9x", b"1\nx\xe9t\xe9x\n"),
]

# Words on which the aligners pick different longest common subsequences:
# word, count, {solvers: the palindrome they print}.
ALIGNER_ANSWERS = [
    ("xxyyzx", 2, {("palfill_ref", "palfill_bits16", "palfill_greedy", "palfill_dac"): "xzxyyxzx",
                   FULL_TABLE: "xxzyyzxx"}),
    ("attrratra", 3, {("palfill_ref", "palfill_bits16", "palfill_greedy"): "artatrrtatra",
                      FULL_TABLE + ("palfill_dac",): "arttarrattra"}),
    ("aaaarrarara", 3, {("palfill_ref",): "araraarraarara", ("palfill_dac",): "araararraraara"}),
    ("aarrta", 2, {("palfill_ref", "palfill_bits16"): "atarrata", FULL_TABLE: "aatrrtaa"}),
    ("aattrar", 3, {("palfill_ref",): "rarattarar", FULL_TABLE: "raarttraar"}),
    ("aaarrara", 2, {("palfill_ref",): "araarraara", FULL_TABLE: "aararraraa"}),
    ("aab", 1, {SOLVERS: "baab"}),
    ("ab", 1, {SOLVERS: "bab"}),
    ("abaab", 1, {("palfill_ref", "palfill_brute"): "abaaba"}),
]

# Words on which the greedy alignment comes out short, and the length check that stops the run.
GREEDY_STOPS = [("abaab", "even"), ("babba", "even"), ("engineering", "even"), ("supersequence", "odd")]


class ReferenceAnswers(progtest.TestCase):
    def test_examples(self):
        progtest.check_cases(self, [Case("palfill_ref", w + "\n", answer(c, p), stderr="") for w, c, p in REF_ANSWERS])

    def test_reading(self):
        progtest.check_cases(self, [Case("palfill_ref", i, o, stderr="", note=n) for i, o, n in READ_CASES])

    def test_high_bytes(self):
        progtest.check_cases(self, [Case("palfill_ref", w, o, stderr="") for w, o in HIGH_BYTE_CASES])


class SolverAnswers(progtest.TestCase):
    def test_words_every_solver_answers_alike(self):
        cases = [Case(name, i, o, stderr="", note=n)
                 for name in SOLVERS
                 for i, o, n in [("x\n", answer(0, "x"), "one letter"), ("abba\n", answer(0, "abba"), "palindrome"),
                                 ("aba", answer(0, "aba"), "palindrome"), ("", answer(0, ""), "empty word")]]
        progtest.check_cases(self, cases)

    def test_aligner_choices(self):
        cases = [Case(name, word + "\n", answer(count, palindrome), stderr="")
                 for word, count, by_solvers in ALIGNER_ANSWERS
                 for solvers, palindrome in by_solvers.items()
                 for name in solvers]
        progtest.check_cases(self, cases)

    def test_greedy_stops_at_the_length_check(self):
        for word, shape in GREEDY_STOPS:
            with self.subTest(word=word):
                res = progtest.run("palfill_greedy", word + "\n")
                self.assertEqual(3, res.status)
                self.assertEqual(b"", res.stdout)
                self.assertRegex(res.stderr.decode(), r"^palfill_greedy: palindrome_completion/\S+:\d+: "
                                 + re.escape(f"Assertion `ans.size() == min_length_{shape}' failed.") + "\n$")

    def test_greedy_stops_on_the_two_letter_words_it_must(self):
        words = list(palcheck.all_words(b"ab", 7))
        stopped = {}
        for word, res in zip(words, palcheck.run_all("palfill_greedy", words)):
            if res.status != 0:
                self.assertEqual((3, b""), (res.status, res.stdout), word)
                stopped.setdefault(len(word), []).append(word)
        self.assertEqual({5: [b"abaab", b"babba"], 6: 4, 7: 16},
                         {n: (w if n == 5 else len(w)) for n, w in stopped.items()})


class SixteenBitCapacity(progtest.TestCase):
    def test_longest_word_is_solved(self):
        # Indices up to 32767 in the cells: a palindrome is printed unchanged.
        word = progtest.run("palfill_gen_pal", args=(32768, 2, 11)).stdout
        if progtest.SANITIZED:
            res = progtest.run("palfill_bits16", word, timeout=120)
            self.assertEqual((0, b"0\n" + word), (res.status, res.stdout))
            return
        # Direction bits for 16,384 x 16,384 cells take 32 MiB; a byte a cell would take 256 MiB.
        stdout, status, peak_kib = palcheck.measured_run("palfill_bits16", word)
        self.assertEqual((0, b"0\n" + word), (status, stdout))
        self.assertLess(peak_kib, 64 * 1024)

    def test_longer_words_are_refused(self):
        for length in (32769, 100000):
            with self.subTest(length=length):
                res = progtest.check_rejected(self, "palfill_bits16", b"ab" * (length // 2) + b"a" * (length % 2),
                                              fragment="32768")
                self.assertEqual(b"", res.stdout)


class FullTableCapacity(progtest.TestCase):
    def test_word_whose_check_cannot_fit_is_refused_before_any_output(self):
        # The check aligns the word against an answer at least as long: 46,341^2 cells pass the
        # 2^31 the full table holds. Refused at once, not after printing both lines.
        word = progtest.run("palfill_gen_word", args=(46340, 26, 3)).stdout
        res = progtest.check_rejected(self, "palfill_fulltab", word, fragment="46340 letters")
        self.assertEqual((1, b""), (res.status, res.stdout[:40]), "nothing printed before the refusal")


if __name__ == "__main__":
    progtest.main()
