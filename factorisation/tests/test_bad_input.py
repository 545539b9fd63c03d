
import progtest
from factor_util import PROGRAMS

REFUSED = [
    ("", "no number"),
    (" \n\t\n", "no number"),
    ("abc\n", "unsigned decimal"),
    ("-5\n", "unsigned decimal"),
    ("+5\n", "unsigned decimal"),
    (".5\n", "unsigned decimal"),
    ("18446744073709551616\n", "64 bits"),
    ("99999999999999999999999999\n", "64 bits"),
    ("1" * 5000, "64 bits"),
    ("18446744073709551616abc\n", "64 bits"),
]


class BadInput(progtest.TestCase):
    def test_refused(self):
        for program in PROGRAMS:
            for stdin, fragment in REFUSED:
                with self.subTest(program=program, stdin=stdin[:30]):
                    res = progtest.check_rejected(self, program, stdin, fragment=fragment)
                    self.assertEqual(b"", res.stdout)


if __name__ == "__main__":
    progtest.main()
