import unittest

import progtest
from progtest import Case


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


class ReferenceAnswers(unittest.TestCase):
    def test_examples(self):
        progtest.check_cases(self, [Case("palfill_ref", w + "\n", answer(c, p), stderr="") for w, c, p in REF_ANSWERS])

    def test_reading(self):
        progtest.check_cases(self, [Case("palfill_ref", i, o, stderr="", note=n) for i, o, n in READ_CASES])

    def test_high_bytes(self):
        progtest.check_cases(self, [Case("palfill_ref", w, o, stderr="") for w, o in HIGH_BYTE_CASES])


if __name__ == "__main__":
    progtest.main()
