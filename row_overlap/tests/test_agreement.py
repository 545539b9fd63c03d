"""The counting solvers on generated tables: all give the same answer, equal
to a count made here; the tally gives 1 plus the values held by all rows and
the zero programs 0. Each shape is one the solvers' cost models are built
for."""

import random

import progtest
from rowcases import ALL, accepted_by, best_shared, held_by_all, random_rows, test_text

SMALL = progtest.SANITIZED


def zipf(span):
    return [1 / (1 + v) for v in range(span)]


class Agreement(progtest.TestCase):
    def check_table(self, rows, note):
        text = test_text(rows)
        want = {"rowpair_tally": held_by_all(rows), "rowpair_zero": 0, "rowpair_zero_cin": 0}
        if not rows:
            want["rowpair_lists"] = 1
        shared = best_shared(rows)
        ran = 0
        for program in ALL:
            if not accepted_by(program, rows):
                continue
            res = progtest.run(program, text)
            self.assertEqual(0, res.status, f"{program} {note}: {res.stderr[-300:]!r}")
            self.assertEqual(f"{want.get(program, shared)}\n".encode(), res.stdout, f"{program} {note}")
            ran += 1
        return ran

    def test_small_random_tables(self):
        rng = random.Random(101)
        for t in range(12 if SMALL else 40):
            n = rng.randint(0, 14)
            span = rng.choice([3, 8, 20, 224])
            m = rng.randint(0, min(8, span))
            values = list(range(span)) if t % 3 else [rng.randint(0, 2**31 - 1) for _ in range(span)]
            self.check_table(random_rows(rng, n, m, values), f"table {t} ({n}x{m})")

    def test_many_rows_few_values(self):
        rng = random.Random(102)
        for n, m, span in [(2100, 3, 200), (1500, 4, 150), (2001, 6, 200)]:
            rows = random_rows(rng, n, m, list(range(1, span + 1)))
            self.assertEqual(10, self.check_table(rows, f"{n}x{m}"))

    def test_few_rows_many_values(self):
        rng = random.Random(103)
        for n, m, span in [(3, 1800, 4000), (6, 1500, 2500), (12, 200, 223)]:
            rows = random_rows(rng, n, m, list(range(span)))
            self.check_table(rows, f"{n}x{m}")

    def test_values_in_almost_every_row(self):
        rng = random.Random(104)
        n, m = (160, 10) if SMALL else (400, 12)
        rows = random_rows(rng, n, m - 4, list(range(10, 224)))
        for i, row in enumerate(rows):
            # 0 in every row, 1 in all but one, 2 in all but two, 3 in all but five.
            row += [0, 1 if i != 7 else 224, 2 if i not in (3, 4) else 300 + i,
                    3 if i not in (10, 20, 30, 40, 50) else 500 + i]
        self.check_table(rows, "near-everywhere values")

    def test_frequent_and_rare_values_mixed(self):
        rng = random.Random(105)
        shapes = [(300, 60, 224, True), (500, 40, 3000, True), (600, 80, 224, False)]
        if SMALL:
            shapes = [(150, 40, 224, True), (200, 30, 3000, True)]
        for n, m, span, skewed in shapes:
            values = list(range(span))
            rows = random_rows(rng, n, m, values, zipf(span) if skewed else None)
            self.check_table(rows, f"{n}x{m} over {span}")

    def test_identical_and_disjoint_rows(self):
        rng = random.Random(106)
        row = rng.sample(range(2**31 - 1), 50)
        self.check_table([row, row[::-1], row[:25] + rng.sample(range(10**9, 2 * 10**9), 25)], "identical")
        self.check_table([list(range(i * 5, i * 5 + 5)) for i in range(30)], "disjoint")


if __name__ == "__main__":
    progtest.main()
