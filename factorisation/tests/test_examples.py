
import progtest
from progtest import Case

LEHMAN = ("factor_lehman", "factor_lehman_ld")
DIVISION = ("factor_sieve", "factor_trial")
ALL = LEHMAN + DIVISION

# (N, programs, expected standard output)
ROWS = [
    ("0", ALL, b"7\n2 4 16 256 640 65536 6700416\n"),
    ("1", LEHMAN, b"1\n18446744073709551615\n"),
    ("1", ("factor_trial",), b"0\n\n"),
    ("2", ALL, b"0\n\n"),
    ("3", ALL, b"1\n1\n"),
    ("4", ALL, b"1\n2\n"),
    ("5", ALL, b"2\n1 1\n"),
    ("13", ALL, b"3\n1 1 2\n"),
    ("98", ALL, b"1\n96\n"),
    ("1000036000100", LEHMAN, b"2\n1000032 1000002\n"),
    ("1000036000100", DIVISION, b"2\n1000002 1000032\n"),
    ("1000006000010", ALL, b"2\n1000002 1000002\n"),
    ("2000072000199", LEHMAN, b"3\n1 1000032 1000002\n"),
    ("2000072000199", DIVISION, b"3\n1 1000002 1000032\n"),
    ("100000980001502", LEHMAN, b"2\n10000078 10000018\n"),
    ("100000980001502", ("factor_sieve",), b"1\n100000980001500\n"),
    ("100000980001502", ("factor_trial",), b"2\n10000018 10000078\n"),
    ("10000020", ALL, b"1\n10000018\n"),
    ("100000380000362", ("factor_sieve",), b"1\n100000380000360\n"),
    ("100000380000362", LEHMAN + ("factor_trial",), b"2\n10000018 10000018\n"),
    ("10000001", ALL, b"14\n1 1 1 1 1 1 1 4 4 4 4 4 4 4\n"),
    # The largest N: M = 2^64 - 2 = 2 * 7^2 * 73 * 127 * 337 * 92737 * 649657.
    ("18446744073709551615", ALL, b"8\n1 6 6 72 126 336 92736 649656\n"),
]


class Examples(progtest.TestCase):
    def test_table(self):
        progtest.check_cases(self, [Case(p, n + "\n", out, 0, "", note=f"N = {n}") for n, ps, out in ROWS
                                    for p in ps])

    def test_sieve_on_zero_prints_the_empty_list(self):
        # Every prime divides 0, so no list of prime divisions ends: the
        # answer is the one trial division gives.
        progtest.check_case(self, Case("factor_sieve", "1\n", b"0\n\n", 0, ""))

    def test_reads_only_the_first_number(self):
        cases = []
        for p in ALL:
            cases += [
                Case(p, " \n\t 13", b"3\n1 1 2\n", 0, "", note="leading blanks, no newline"),
                Case(p, "13 17\n99\n", b"3\n1 1 2\n", 0, "", note="a second number"),
                Case(p, "0005\n", b"2\n1 1\n", 0, "", note="leading zeros"),
                # The number ends at its last digit, whatever follows it.
                Case(p, "12abc\n", b"1\n10\n", 0, "", note="letters after the digits"),
                Case(p, "13,17\n", b"3\n1 1 2\n", 0, "", note="a comma after the digits"),
                Case(p, "0x10\n", b"7\n2 4 16 256 640 65536 6700416\n", 0, "", note="N = 0 before the x"),
                Case(p, "18446744073709551615.5", b"8\n1 6 6 72 126 336 92736 649656\n", 0, "",
                     note="the largest N before a point"),
            ]
        progtest.check_cases(self, cases)


if __name__ == "__main__":
    progtest.main()
