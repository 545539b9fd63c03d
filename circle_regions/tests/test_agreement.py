"""The three counters on generated families, against an independent count
and against each other."""

import math
from fractions import Fraction

import progtest
from circle_util import (UnionFind, bounded_regions, count_of, formula_count, rng, run_jobs, smallest_gap,
                         test_input)

INT32_MAX = (1 << 31) - 1
# Offsets of the second centre whose distances are integers, so that many
# pairs touch.
SMALL_OFFSETS = [(0, 0), (3, 4), (-4, 3), (0, 5), (6, 8), (-5, -12), (2, 0), (0, -7), (1, 1), (2, 3)]


def small_family_pair(r):
    x1, y1 = r.randint(-6, 6), r.randint(-6, 6)
    dx, dy = r.choice(SMALL_OFFSETS) if r.random() < 0.8 else (r.randint(-9, 9), r.randint(-9, 9))
    first = (x1, y1, sorted(r.sample(range(1, 14), r.randint(0, 7))))
    second = (x1 + dx, y1 + dy, sorted(r.sample(range(1, 14), r.randint(0, 7))))
    return first, second


def medium_family_pair(r):
    first = (r.randint(-300, 300), r.randint(-300, 300), sorted(r.sample(range(1, 500), r.randint(50, 250))))
    second = (r.randint(-300, 300), r.randint(-300, 300), sorted(r.sample(range(1, 500), r.randint(50, 250))))
    return first, second


def large_family_pair(r):
    """Centres up to 2^30 apart, radii up to 2^31 - 1, with pairs built to
    touch or to miss touching by a unit, where the squares need 62 bits."""
    if r.random() < 0.5:
        c = r.randint(1 << 20, 1 << 28)
        dx, dy = 3 * c * r.choice((-1, 1)), 4 * c * r.choice((-1, 1))
    else:
        dx, dy = r.randint(-(1 << 30), 1 << 30), r.randint(-(1 << 30), 1 << 30)
    x1, y1 = r.randint(-(1 << 29), 1 << 29), r.randint(-(1 << 29), 1 << 29)
    s = math.isqrt(dx * dx + dy * dy)
    first, second = set(), set()
    for _ in range(r.randint(1, 5)):
        a = r.randint(1, INT32_MAX)
        first.add(a)
        for delta in (-1, 0, 1, 2):
            for b in (s - a + delta, a + s + delta, a - s + delta):
                if 1 <= b <= INT32_MAX and r.random() < 0.6:
                    second.add(b)
    for _ in range(r.randint(0, 4)):
        second.add(r.randint(1, INT32_MAX))
    return (x1, y1, sorted(first)), (x1 - dx, y1 - dy, sorted(second))


def random_large_family_pair(r):
    """Large values without built tangencies: every pair is far from touching."""
    while True:
        first = (r.randint(-(1 << 30), 1 << 30), r.randint(-(1 << 30), 1 << 30),
                 sorted(r.sample(range(1, INT32_MAX), r.randint(1, 12))))
        second = (r.randint(-(1 << 30), 1 << 30), r.randint(-(1 << 30), 1 << 30),
                  sorted(r.sample(range(1, INT32_MAX), r.randint(1, 12))))
        if smallest_gap(first, second) > 1e-3:
            return first, second


def shuffled(family, r):
    radii = list(family[2])
    r.shuffle(radii)
    return family[0], family[1], radii


class Agreement(progtest.TestCase):
    def check_families(self, pairs, seed, formula_exact):
        """rings_exact against the independent count (a pair of equal circles
        printing the touching pair's value: one more region per such pair),
        rings_float against rings_exact, and rings_formula against its own
        count wherever `formula_exact(first, second)` says its extended
        arithmetic decides every pair as the exact one does."""
        r = rng(seed)
        jobs = []
        for first, second in pairs:
            stdin = test_input(first, second)
            jobs += [("rings_exact", stdin), ("rings_float", stdin), ("rings_formula", stdin),
                     ("rings_formula", test_input(first, shuffled(second, r)))]
        results = run_jobs(jobs)
        compared = 0
        for k, (first, second) in enumerate(pairs):
            exact, flt, formula, formula_shuffled = (count_of(self, res) for res in results[4 * k:4 * k + 4])
            regions, equal = bounded_regions(first, second)
            with self.subTest(first=first, second=second):
                self.assertEqual(regions + equal, exact)
                self.assertEqual(exact, flt)
                self.assertEqual(formula, formula_shuffled)
                if formula_exact(first, second):
                    compared += 1
                    self.assertEqual(formula_count(first, second), formula)
        return compared

    def test_small_families_with_many_tangencies(self):
        r = rng(6)
        pairs = [small_family_pair(r) for _ in range(150)]
        self.assertEqual(150, self.check_families(pairs, 1, lambda a, b: True))

    def test_medium_families(self):
        r = rng(7)
        pairs = [medium_family_pair(r) for _ in range(3 if progtest.SANITIZED else 8)]
        self.check_families(pairs, 2, lambda a, b: True)

    def test_large_values(self):
        r = rng(8)
        pairs = [large_family_pair(r) for _ in range(60)] + [random_large_family_pair(r) for _ in range(20)]
        # Beyond 2^25 the margin of rings_formula no longer moves its bounds,
        # so only pairs far from touching are decided as in exact arithmetic.
        compared = self.check_families(pairs, 3, lambda a, b: smallest_gap(a, b) > 1e-3)
        self.assertGreaterEqual(compared, 20)


TOLERANCE = Fraction(1, 10 ** 12)


def tolerance_regions(first, second, distance):
    """The count rings_float gives, in exact rational arithmetic: pairs
    within TOLERANCE of touching touch."""
    n, m = len(first[2]), len(second[2])
    groups = UnionFind(n + m)
    points = 0
    d = distance
    for i, a in enumerate(first[2]):
        for j, b in enumerate(second[2]):
            if d > a + b + TOLERANCE or a > d + b + TOLERANCE or b > d + a + TOLERANCE:
                continue
            touching = min(abs(d - (a + b)), abs(a - (d + b)), abs(b - (d + a))) <= TOLERANCE
            points += 1 if touching else 2
            groups.union(i, n + j)
    return points + len({groups.find(v) for v in range(n + m)})


def fractional_family_pair(r):
    """Decimal centres at a decimal distance; radii built to touch, or to miss
    touching by 3e-13 (within the tolerance) or 5e-11 (beyond it)."""
    c = Fraction(r.randint(1, 4000), 1000)
    dx, dy = (5 * c, Fraction(0)) if r.random() < 0.5 else (3 * c, 4 * c)
    d = 5 * c if dy else dx
    x1, y1 = Fraction(r.randint(-5000, 5000), 1000), Fraction(r.randint(-5000, 5000), 1000)
    first, second = set(), []
    offsets = (0, Fraction(3, 10 ** 13), Fraction(-3, 10 ** 13), Fraction(5, 10 ** 11), Fraction(-5, 10 ** 11))
    for _ in range(r.randint(1, 4)):
        a = Fraction(r.randint(1000, 9000), 1000)
        first.add(a)
        for b in (d - a, a + d, a - d):
            b += r.choice(offsets)
            # Radii of one family closer than the tolerance could touch one
            # circle together, which only the ends of a run are tested for.
            if b >= 1 and r.random() < 0.6 and all(abs(b - other) > Fraction(1, 10 ** 6) for other in second):
                second.append(b)
    return (x1, y1, sorted(first)), (x1 - dx, y1 - dy, sorted(second)), d


def decimal(q):
    """A Fraction with a power-of-ten denominator, written exactly."""
    sign = "-" if q < 0 else ""
    q = abs(q)
    whole, rest = divmod(q.numerator, q.denominator)
    digits = 0
    while (10 ** digits) % q.denominator:
        digits += 1
    frac = rest * (10 ** digits // q.denominator)
    return f"{sign}{whole}.{frac:0{digits}d}" if digits else f"{sign}{whole}"


class FloatTolerance(progtest.TestCase):
    def test_fractional_families(self):
        r = rng(9)
        pairs = [fractional_family_pair(r) for _ in range(80)]
        jobs = []
        for first, second, _ in pairs:
            text = "".join(f"{decimal(x)} {decimal(y)} {len(radii)}\n" + "".join(f"{decimal(v)}\n" for v in radii)
                           for x, y, radii in (first, second))
            jobs.append(("rings_float", text))
        for (first, second, d), res in zip(pairs, run_jobs(jobs)):
            with self.subTest(first=first, second=second):
                self.assertEqual(tolerance_regions(first, second, d), count_of(self, res))


if __name__ == "__main__":
    progtest.main()
