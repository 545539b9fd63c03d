"""The line-set input form, the answer lines and the examples, for the direct
and the hashed solvers."""


import progtest
from progtest import Case

DIRECT = ("uniqsub_set", "uniqsub_hashset", "uniqsub_list", "uniqsub_naive")
HASHED = ("uniqsub_hash64", "uniqsub_hash32")
ALL = DIRECT + HASHED

# (input, output) answered alike by all six.
COMMON = [
    (b"0\n", b"", "no lines"),
    (b"3\n\n\nab\ncd\nef\n", b"a\nc\ne\n", "blank lines after the count"),
    (b"2 ab\ncd\n", b"a\nc\n", "text after the count is the first line"),
    (b"2\n\t  ab\ncd\n", b"a\nc\n", "leading blanks of the first line skipped"),
    (b"3\nab\ncd", b"a\nc\n?\n", "fewer lines than the count, no final line end"),
    (b"1\nab\ncd\n", b"a\n", "nothing read after the n-th line"),
    (b"2\nab\nab\n", b"?\n?\n", "equal lines"),
    (b"2\nab\nxaby\n", b"?\nx\n", "a line inside another"),
    (b"3\nbanana\nananas\nnab\n", b"ba\ns\nab\n", ""),
    (b"2\nzbab\nbza\n", b"ab\nbz\n", "smallest of the shortest, not the first"),
    (b"1\ncab\n", b"a\n", "single line"),
    (b"4\nabcab\nbcd\nabcab\nx\n", b"?\nd\n?\nx\n", "equal lines next to others"),
    (b"3\nba\n\na", b"b\n?\n?\n", "an empty line"),
    (b"2\na b\nab\n", b" \nab\n", "a space is an ordinary byte"),
    (b"2\nab\n\tab \n", b"?\n\t\n", "blanks inside and at the end of a later line are kept"),
    (b"2\r\nab\r\ncd\r\n", b"a\nc\n", "a carriage return is part of its line"),
    (b"2\na\x00b\nab\n", b"\x00\nab\n", "a zero byte is an ordinary byte"),
    (b"+2\nab\nba\n", b"ab\nba\n", "signed count"),
    (b"1\n\n", b"?\n", "one empty line"),
    (b"3", b"?\n?\n?\n", "only the count"),
    (b"", b"", "empty input"),
    (b"x3\nab\n", b"", "no count: no lines"),
    (b"99999999999\nab\n", b"", "count beyond 32 bits: no lines"),
    (b"3\n\n\n", b"?\n?\n?\n", "count then blank lines only"),
]

# Bytes above 127 order before the others for uniqsub_hash64 alone.
SIGNED = (b"2\n\xe9b\nc\n", b"\xe9\nc\n", b"b\nc\n")
# The two-byte prefixes of a,grave,0x01 and grave,0x7F,b share a hash under base 31,
# so uniqsub_hash64 compares the third bytes and takes the larger of its two candidates.
PREFIX_COLLISION = (b"4\na`\x01`\x7fb\n`\x01`\x7f\na`\n\x7fb\n", b"a`\x01\n?\n?\n?\n", b"`\x7fb\n?\n?\n?\n")
# zzlrvv and ahecae share a hash modulo 10^9 + 7.
COLLISION = (b"4\nzzlrvv\nzzlrv\nzlrvv\nahecae\n", b"?\n?\n?\na\n", b"zzlrvv\n?\n?\na\n")


class LineSetForm(progtest.TestCase):
    def test_examples_and_reader(self):
        progtest.check_cases(self, [Case(p, i, o, 0, "", note=n or repr(i[:30])) for p in ALL for i, o, n in COMMON])

    def test_byte_order_and_collision(self):
        cases = []
        for p in ALL:
            cases.append(Case(p, SIGNED[0], SIGNED[1] if p == "uniqsub_hash64" else SIGNED[2], 0, "", note="0xE9"))
            cases.append(Case(p, PREFIX_COLLISION[0],
                              PREFIX_COLLISION[1] if p == "uniqsub_hash64" else PREFIX_COLLISION[2], 0, "",
                              note="colliding prefixes"))
            cases.append(Case(p, COLLISION[0], COLLISION[1] if p == "uniqsub_hash32" else COLLISION[2], 0, "",
                              note="zzlrvv"))
        progtest.check_cases(self, cases)

    def test_count_above_the_lines_given(self):
        # Missing lines are empty; a count far above the input asks for no memory per missing line.
        missing = 20000 if progtest.SANITIZED else 1000000
        for p in ALL:
            with self.subTest(program=p):
                progtest.check_case(self, Case(p, b"%d\nab\nb\n" % (missing + 2), b"a\n?\n" + b"?\n" * missing, 0, ""))

    def test_negative_count_is_refused(self):
        for p in ALL:
            for stdin in (b"-1\nab\n", b"-2147483648\n", b"  -7"):
                with self.subTest(program=p, stdin=stdin):
                    res = progtest.check_rejected(self, p, stdin, fragment="negative line count")
                    self.assertEqual(b"", res.stdout)
                    self.assertEqual(1, res.stderr.count(b"\n"))


if __name__ == "__main__":
    progtest.main()
