
import progtest
from circle_util import SOLVERS

# (input, refused by, message fragment)
REFUSED = [
    ("", SOLVERS, "input ends"),
    ("0 0", SOLVERS, "input ends"),
    ("0 0 2 1", SOLVERS, "input ends"),
    ("0 0 1 1\n5 0", SOLVERS, "input ends"),
    ("0 0 1 1\n5 0 2 1", SOLVERS, "input ends"),
    ("0 0 x\n", SOLVERS, "a circle count"),
    ("0 0 1 1 5 0 1 2abc\n", ("rings_exact", "rings_formula"), "not an integer"),
    ("0 0 1 1.5\n5 0 1 2\n", ("rings_exact", "rings_formula"), "not an integer"),
    ("0 0 -1\n0 0 0\n", SOLVERS, "negative"),
    ("0 0 0\n0 0 -3\n", SOLVERS, "negative"),
    ("0 0 1 0\n5 0 1 2\n", SOLVERS, "below 1"),
    ("0 0 1 3\n5 0 1 -2\n", SOLVERS, "below 1"),
    ("0 0 1 -2147483648\n5 0 1 2\n", SOLVERS, "below 1"),
    ("0 0 2 3 3\n5 0 1 2\n", SOLVERS, "same radius"),
    ("0 0 1 3\n5 0 2 4 2\n", ("rings_exact", "rings_float"), "ascending"),
    ("0 0 1 3\n5 0 2 4 4\n", SOLVERS, "same radius"),
    ("0 0 2 4 3\n5 0 1 2\n", ("rings_formula",), "ascending"),
    ("0 0 1 2147483648\n5 0 1 2\n", ("rings_exact", "rings_formula"), "32 bits"),
    ("0 0 99999999999999999999 1\n", SOLVERS, "a circle count"),
    ("2147483647 0 1 1\n-1 0 1 1\n", ("rings_exact", "rings_formula"), "too far apart"),
    ("0 -2147483648 1 1\n0 1 1 1\n", ("rings_exact", "rings_formula"), "too far apart"),
    ("0 0 1 1e99999\n5 0 1 2\n", ("rings_float",), "not a number"),
    ("nan 0 1 1\n5 0 1 2\n", ("rings_float",), "not a number"),
    ("0 0 2000011\n", ("rings_exact",), "capacity of 2000010"),
    ("0 0 2000000 " + "1 " * 5, ("rings_exact",), "input ends"),
    ("0 0 200011\n", ("rings_float",), "capacity of 200010"),
]

# Inside the domain of the named counters although refused by others.
ANSWERED = [
    ("0 0 2 4 3\n5 0 1 2\n", ("rings_exact", "rings_float"), b"4\n"),
    ("0 0 1 3\n5 0 2 4 2\n", ("rings_formula",), b"5\n"),
    ("0 0 1 1.5\n5 0 1 3.5\n", ("rings_float",), b"2\n"),
    ("2147483647 0 1 1\n-1 0 1 1\n", ("rings_float",), b"2\n"),
]


class BadInput(progtest.TestCase):
    def test_refused(self):
        for stdin, programs, fragment in REFUSED:
            for program in programs:
                with self.subTest(program=program, stdin=stdin[:40]):
                    res = progtest.check_rejected(self, program, stdin, fragment=fragment)
                    self.assertEqual(b"", res.stdout)

    def test_answered(self):
        progtest.check_cases(self, [progtest.Case(p, stdin, out, 0, "") for stdin, ps, out in ANSWERED for p in ps])


if __name__ == "__main__":
    progtest.main()
