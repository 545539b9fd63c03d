import ctypes

import progtest
from progtest import Case

LIBC = ctypes.CDLL(None)


def c_library_word(length, alphabet, seed):
    """The word the C library's generator gives: letter i is 'a' + the i-th rand() % k, modulo 256."""
    LIBC.srand(ctypes.c_uint(seed))
    return bytes((97 + LIBC.rand() % alphabet) % 256 for _ in range(length))


def gen(name, *args):
    res = progtest.run(name, args=args)
    if res.status != 0:
        raise AssertionError(f"{name} {args}: status {res.status}, {res.stderr!r}")
    return res.stdout


class Generators(progtest.TestCase):
    def test_words_follow_the_c_library_generator(self):
        for length, alphabet, seed in [(1, 26, 1), (40, 2, 7), (300, 26, 12345), (64, 200, 3)]:
            word = c_library_word(length, alphabet, seed)
            self.assertEqual(word + b"\n", gen("palfill_gen_word", length, alphabet, seed))
            half = word[:length // 2]
            self.assertEqual(half + half[::-1] + b"\n", gen("palfill_gen_pal", length - length % 2, alphabet, seed))

    def test_palindrome_and_word_draw_the_same_letters(self):
        for m, alphabet, seed in [(0, 3, 5), (1, 3, 5), (17, 5, 99), (50, 26, 4)]:
            word = gen("palfill_gen_word", m, alphabet, seed)[:-1]
            longer = gen("palfill_gen_word", m + 1, alphabet, seed)[:-1]
            self.assertEqual(word + word[::-1] + b"\n", gen("palfill_gen_pal", 2 * m, alphabet, seed))
            self.assertEqual(longer + word[::-1] + b"\n", gen("palfill_gen_pal", 2 * m + 1, alphabet, seed))

    def test_fixed_lines(self):
        progtest.check_cases(self, [
            Case("palfill_gen_word", "", b"\n", args=(0, 0, 5), stderr="", note="no letter drawn, k unused"),
            Case("palfill_gen_pal", "", b"\n", args=(0, 0, 5), stderr="", note="no letter drawn, k unused"),
            Case("palfill_gen_pal", "", b"a\n", args=(1, 1, 5), note="middle letter only"),
            Case("palfill_gen_word", "", b"aaaaaaa\n", args=(7, 1, 9), note="one letter"),
            Case("palfill_gen_word", "", b"a" * 59 + b"\n", args=("1a", 1, 1), note="'a' counts 49"),
            Case("palfill_gen_word", "", b"aaaaaaa\n", args=("007", 1, 1), note="leading zeros"),
            Case("palfill_gen_word", "", b"\n", args=("-3", 2, 1), note="'-3' reads as -27"),
            Case("palfill_gen_word", "", b"\n", args=("", 2, 1), note="empty text reads as 0"),
        ])
        self.assertEqual(2, len(gen("palfill_gen_pal", "-3", 2, 1)), "odd negative length: the middle letter")

    def test_every_byte_of_an_argument_counts(self):
        self.assertEqual(gen("palfill_gen_word", 30, 5, 59), gen("palfill_gen_word", 30, 5, "1a"))
        self.assertEqual(gen("palfill_gen_word", 1, 5, 8), gen("palfill_gen_word", 4294967297, 5, 8), "wraps at 32 bits")
        self.assertEqual(gen("palfill_gen_word", 30, 27, 8), gen("palfill_gen_word", 30, "-3", 8),
                         "'-3' reads as -27, which draws like 27")

    def test_bytes_above_127_count_as_negative(self):
        # A byte adds its signed value less 48: 0xff adds -49, 0x80 adds -176.
        self.assertEqual(c_library_word(41, 5, 8) + b"\n", gen("palfill_gen_word", b"9\xff", 5, 8), "90 - 49 letters")
        self.assertEqual(b"\n", gen("palfill_gen_word", b"\xc8", 5, 8), "-56 - 48: no letter")
        self.assertEqual(gen("palfill_gen_word", 300, 176, 8), gen("palfill_gen_word", 300, b"\x80", 8),
                         "alphabet -176 draws like 176")
        self.assertEqual(c_library_word(30, 26, 2**32 - 49) + b"\n", gen("palfill_gen_word", 30, 26, b"\xff"),
                         "seed -49")

    def test_alphabet_bounds(self):
        for alphabet in (2, 26, 27, 31, 160, 255):
            word = gen("palfill_gen_word", 3000, alphabet, alphabet)[:-1]
            self.assertEqual({(97 + d) % 256 for d in range(alphabet)}, set(word), f"k = {alphabet}")

    def test_same_arguments_same_line(self):
        for name in ("palfill_gen_word", "palfill_gen_pal"):
            self.assertEqual(gen(name, 1001, 26, 77), gen(name, 1001, 26, 77))
            self.assertNotEqual(gen(name, 1001, 26, 77), gen(name, 1001, 26, 78))

    def test_refused_arguments(self):
        for name in ("palfill_gen_word", "palfill_gen_pal"):
            for args in [(), (5,), (5, 2)]:
                with self.subTest(name=name, args=args):
                    res = progtest.check_rejected(self, name, b"", args=args, fragment="usage: ")
                    self.assertEqual(b"", res.stdout)
        for name, length in [("palfill_gen_word", 1), ("palfill_gen_pal", 2), ("palfill_gen_pal", 1)]:
            with self.subTest(name=name, length=length):
                res = progtest.check_rejected(self, name, b"", args=(length, 0, 3), fragment="usage: ")
                self.assertEqual(b"", res.stdout)


if __name__ == "__main__":
    progtest.main()
