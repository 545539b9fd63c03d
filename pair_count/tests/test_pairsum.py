import random
import unittest

import progtest
from progtest import Case

I32_MIN, I32_MAX = -(2**31), 2**31 - 1
I64_MIN, I64_MAX = -(2**63), 2**63 - 1
LOOPS = ("pairsum_double", "pairsum_single")
ALL = LOOPS + ("pairsum_const",)


def wrap(value, bits):
    value &= (1 << bits) - 1
    return value - (1 << bits) if value >> (bits - 1) else value


def exact_count(n, a, b, c, d):
    """Pairs with the true sum n: the x from max(a, n - d) to min(b, n - c)."""
    if a > b or c > d:
        return 0
    return max(0, min(b, n - c) - max(a, n - d) + 1)


def wrapped_count(n, a, b, c, d):
    """What the 32-bit loops count: the x in [a, b] whose n - x, wrapped to 32
    bits, lies in [c, d]; n - x is off the true y by at most one 2^32, so
    three shifted exact intervals cover it. The count itself wraps too."""
    if a > b:
        return 0
    total = sum(exact_count(n - k * 2**32, a, b, c, d) for k in (-1, 0, 1))
    return wrap(total, 32)


def line(*values):
    return " ".join(map(str, values)) + "\n"


def outputs(stdin):
    return {name: progtest.run(name, stdin) for name in ALL}


class Examples(progtest.TestCase):
    def test_worked_examples(self):
        same = [
            ((10, 1, 5, 3, 8), 4, "x = 2 .. 5"),
            ((10, 5, 1, 3, 8), 0, "first range empty"),
            ((10, 5, 1, 8, 3), 0, "both ranges empty"),
            ((10, 0, 20, 5, 2), 0, "second range empty"),
            ((3, 1, 5, 3, 8), 0, "n below a + c"),
            ((14, 1, 5, 3, 8), 0, "n above b + d"),
            ((4, 1, 5, 3, 8), 1, "n = a + c"),
            ((13, 1, 5, 3, 8), 1, "n = b + d"),
            ((7, 3, 3, 4, 4), 1, "single pair, sum hit"),
            ((8, 3, 3, 4, 4), 0, "single pair, sum missed"),
            ((0, -5, 5, -5, 5), 11, "negative values"),
            ((-10, -5, 5, -5, 5), 1, "negative n at a + c"),
            ((I32_MAX, I32_MAX - 3, I32_MAX, 0, 3), 4, "first range ends at the largest value"),
            ((I32_MIN, I32_MIN, I32_MIN + 3, -1, 0), 2, "ranges at the smallest value"),
            ((0, -3, 3, I32_MAX - 2, I32_MAX), 0, "second range ends at the largest value"),
        ]
        cases = [Case(name, line(*v), f"{want}\n".encode(), note=note) for v, want, note in same for name in ALL]
        cases += [Case("pairsum_const", "10\t1\n5 3\n\n8", b"4\n", note="any white space")]
        progtest.check_cases(self, cases)

    def test_widths_part_ways(self):
        m = I32_MAX
        cases = [
            # True sums 2^32 - 2 and -2 agree modulo 2^32.
            ((-2, m, m, m, m), 1, 0),
            # n - x wraps: 5 - (-2^31) is 2^31 + 5, which wraps to -2^31 + 5.
            ((5, I32_MIN, I32_MIN, I32_MIN, I32_MIN + 10), 1, 0),
            # y = -2^31 - x wraps to the top of the range for x = 1 .. 4.
            ((I32_MIN, 0, 10, m - 3, m), 4, 0),
            ((-m + 1, 1, 3, m - 1, m), 1, 0),
        ]
        for values, loops, closed in cases:
            with self.subTest(values=values):
                res = outputs(line(*values))
                for name in LOOPS:
                    self.assertEqual(f"{loops}\n", res[name].text, name)
                self.assertEqual(f"{closed}\n", res["pairsum_const"].text)
                self.assertEqual(loops, wrapped_count(*values))
                self.assertEqual(closed, exact_count(*values))

    def test_closed_formula_wraps_in_64_bits(self):
        # Steps whose sums leave the 64-bit range give the wrapped result
        # of the formula; the true counts are 1, 2 and 1.
        progtest.check_cases(self, [
            Case("pairsum_const", line(0, I64_MIN, I64_MAX, 0, 0), f"{I64_MIN + 1}\n".encode(), note="b - a wraps"),
            Case("pairsum_const", line(I64_MAX, 0, I64_MAX, 0, 1), b"0\n", note="b + d wraps"),
            Case("pairsum_const", line(I64_MIN, I64_MIN, 0, 0, 0), f"{I64_MIN + 1}\n".encode(), note="0 - a wraps"),
            Case("pairsum_const", line(I64_MAX, 0, I64_MAX, 0, 0), b"1\n", note="largest values, no wrap"),
            Case("pairsum_const", line(-1, I64_MIN, -1, 0, 0), b"1\n", note="smallest values, no wrap"),
        ])


def values_near(rng, centre):
    start = max(I32_MIN, min(I32_MAX, centre + rng.randint(-40, 40)))
    end = start + rng.randint(-3, 40)
    return start, max(I32_MIN, min(I32_MAX, end))


class AgainstIndependentCounts(progtest.TestCase):
    def test_generated_ranges(self):
        rng = random.Random(8101)
        centres = (0, 1000, -1000, I32_MAX, I32_MIN, 2**30)
        for round_ in range(120):
            a, b = values_near(rng, rng.choice(centres))
            c, d = values_near(rng, rng.choice(centres))
            n = wrap(rng.choice((a + c, b + d, a + d, (a + b + c + d) // 2)) + rng.randint(-5, 5), 32)
            values = (n, a, b, c, d)
            with self.subTest(round=round_, values=values):
                res = outputs(line(*values))
                for name in ALL:
                    self.assertEqual(0, res[name].status, res[name].stderr)
                loops = wrapped_count(*values)
                self.assertEqual(f"{loops}\n", res["pairsum_double"].text)
                self.assertEqual(f"{loops}\n", res["pairsum_single"].text)
                self.assertEqual(f"{exact_count(*values)}\n", res["pairsum_const"].text)
                if a > b or (I32_MIN <= n - b and n - a <= I32_MAX):
                    self.assertEqual(res["pairsum_const"].text, res["pairsum_double"].text, "no wrap: all agree")

    def test_closed_formula_on_wide_values(self):
        rng = random.Random(64)
        for round_ in range(60):
            # Every sum the formula forms stays inside the 64-bit range.
            a, c = rng.randint(-2**61, 2**61), rng.randint(-2**61, 2**61)
            b, d = a + rng.randint(-2, 2**60), c + rng.randint(-2, 2**60)
            n = rng.choice((a + c, b + d, rng.randint(a + c, b + d + 1))) + rng.randint(-2, 2)
            values = (n, a, b, c, d)
            with self.subTest(round=round_, values=values):
                res = progtest.run("pairsum_const", line(*values))
                self.assertEqual(f"{exact_count(*values)}\n", res.text)


@unittest.skipIf(progtest.SANITIZED, "2^32 steps take minutes when instrumented")
class WholeRange(progtest.TestCase):
    def test_loops_over_every_32_bit_value(self):
        # The inner loop of the double loop over every y, and the single loop
        # over every x, whose 2^32 hits wrap the count to 0.
        progtest.check_cases(self, [
            Case("pairsum_double", line(5, 7, 7, I32_MIN, I32_MAX), b"1\n"),
            Case("pairsum_single", line(5, I32_MIN, I32_MAX, I32_MIN, I32_MAX), b"0\n"),
            Case("pairsum_single", line(5, I32_MIN, I32_MAX, I32_MIN, -1), f"{I32_MIN}\n".encode()),
        ])


class RefusedInput(progtest.TestCase):
    def test_missing_and_malformed(self):
        for name in ALL:
            for stdin in ("", "1 2 3 4", "1 2 3 4 x", "a 1 2 3 4", "1 2 - 3 4", "1.5 2 3 4"):
                with self.subTest(name=name, stdin=stdin):
                    progtest.check_rejected(self, name, stdin, fragment="expected five signed")

    def test_values_beyond_the_width(self):
        for name in LOOPS:
            for stdin in (line(2**31, 0, 0, 0, 0), line(0, 0, 0, 0, -(2**31) - 1)):
                with self.subTest(name=name, stdin=stdin):
                    progtest.check_rejected(self, name, stdin, fragment="32-bit")
        progtest.check_rejected(self, "pairsum_const", line(0, 2**63, 0, 0, 0), fragment="64-bit")
        progtest.check_case(self, Case("pairsum_const", line(2**31, 0, 2**31, 0, 0), b"1\n"))


if __name__ == "__main__":
    progtest.main()
