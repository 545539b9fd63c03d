import itertools
import random

import progtest
from progtest import Case

INT64_MAX = 2**63 - 1
INT64_MIN = -(2**63)
CAPACITY = 2009


def test_text(items):
    """The input of n items given as (first, second, third) triples."""
    columns = list(zip(*items)) if items else [(), (), ()]
    lines = [str(len(items))] + [" ".join(map(str, col)) for col in columns]
    return "\n".join(lines) + "\n"


def prefix_sums(values):
    return list(itertools.accumulate(values))


def brute_force(items):
    """Largest value over every subsequence whose chosen items all pass
    their test as the t-th chosen item; 0 for the empty choice."""
    firsts = prefix_sums(f for f, _, _ in items)
    thirds = prefix_sums(t for _, _, t in items)
    best = 0
    for mask in range(1 << len(items)):
        chosen = [i for i in range(len(items)) if mask >> i & 1]
        if all(firsts[i] > thirds[i] + t for t, i in enumerate(chosen, start=1)):
            best = max(best, sum(items[i][1] for i in chosen))
    return best


def table_without_pruning(items):
    """Best value for each number of chosen items, negative running values
    kept (the program drops them); quadratic, for sizes beyond brute force."""
    firsts = prefix_sums(f for f, _, _ in items)
    thirds = prefix_sums(t for _, _, t in items)
    best = {0: 0}
    for i, (_, value, _) in enumerate(items):
        nxt = dict(best)
        for chosen, total in best.items():
            if firsts[i] > thirds[i] + chosen + 1:
                nxt[chosen + 1] = max(nxt.get(chosen + 1, total + value), total + value)
        best = nxt
    return max(0, max(best.values()))


def random_items(rng, n, spread):
    return [(rng.randint(-2, spread), rng.randint(-spread, spread), rng.randint(-2, 2)) for _ in range(n)]


class Examples(progtest.TestCase):
    def test_worked_examples(self):
        progtest.check_cases(self, [
            Case("pickdp", "0\n", b"0\n", note="no items"),
            Case("pickdp", "-5\n", b"0\n", note="negative count reads nothing more"),
            Case("pickdp", "-1 junk", b"0\n", note="negative count ignores what follows"),
            Case("pickdp", "1\n1\n7\n0\n", b"0\n", note="1 > 0 + 1 fails"),
            Case("pickdp", "1\n2\n7\n0\n", b"7\n", note="2 > 0 + 1 passes"),
            Case("pickdp", test_text([(3, 5, 0), (1, -2, 1), (2, 4, 0)]), b"9\n", note="items 1 and 3"),
            Case("pickdp", test_text([(2, 1, 0), (2, 2, 0), (2, 3, 0)]), b"6\n", note="all three"),
            Case("pickdp", test_text([(5, -1, 0), (5, -3, 0)]), b"0\n", note="all values negative"),
            Case("pickdp", test_text([(0, 4, 0), (1, 9, 1), (-1, 3, 0)]), b"0\n", note="no item passes"),
            Case("pickdp", "3 3 1 2\t5 -2 4\n\n0 1 0", b"9\n", note="any white space"),
        ])

    def test_answer_uses_the_whole_signed_range(self):
        # One item worth the largest value; a negative running value is
        # dropped without hiding a later large one.
        progtest.check_cases(self, [
            Case("pickdp", test_text([(2, INT64_MAX, 0)]), f"{INT64_MAX}\n".encode()),
            Case("pickdp", test_text([(10, INT64_MIN, 0), (0, INT64_MAX, 0)]), f"{INT64_MAX}\n".encode()),
            Case("pickdp", test_text([(INT64_MAX, 1, INT64_MAX - 3), (0, 2, 0)]), b"3\n",
                 note="bounds near the top of the range"),
        ])


class AgainstIndependentMethods(progtest.TestCase):
    def test_brute_force_on_small_tests(self):
        rng = random.Random(7101)
        for round_ in range(150):
            n = rng.randint(1, 11)
            items = random_items(rng, n, rng.choice((3, 6, 20)))
            with self.subTest(round=round_, items=items):
                res = progtest.run("pickdp", test_text(items))
                self.assertEqual(0, res.status, res.stderr)
                self.assertEqual(f"{brute_force(items)}\n", res.text)

    def test_table_without_pruning_on_larger_tests(self):
        rng = random.Random(2009)
        sizes = (60, 200) if progtest.SANITIZED else (60, 200, 400)
        for n in sizes:
            items = random_items(rng, n, 9)
            with self.subTest(n=n):
                res = progtest.run("pickdp", test_text(items))
                self.assertEqual(f"{table_without_pruning(items)}\n", res.text)

    def test_full_capacity(self):
        rng = random.Random(42)
        items = [(rng.randint(0, 3), rng.randint(-1000, 1000), rng.randint(0, 2)) for _ in range(CAPACITY)]
        res = progtest.run("pickdp", test_text(items))
        self.assertEqual(f"{table_without_pruning(items)}\n", res.text)


class RefusedInput(progtest.TestCase):
    def test_over_capacity(self):
        for n in (CAPACITY + 1, 2**31 - 1):
            with self.subTest(n=n):
                progtest.check_rejected(self, "pickdp", f"{n}\n", fragment=f"{n} items exceed the capacity of 2009")

    def test_truncated_and_malformed(self):
        for stdin in ("", "   \n", "x", "2147483648\n", "3\n1 2 3\n4 5 6\n7 8\n", "2\n1 2\n", "2\n1 z 3 4 5 6\n",
                      "1\n2\n3\n9223372036854775808\n", "1\n-9223372036854775809 1 1\n"):
            with self.subTest(stdin=stdin):
                progtest.check_rejected(self, "pickdp", stdin)

    def test_sums_beyond_64_bits(self):
        cases = {
            "first prefix sum": [(INT64_MAX, 0, 0), (1, 0, 0)],
            "third prefix sum": [(0, 0, INT64_MIN), (0, 0, -1)],
            "test bound": [(0, 0, INT64_MAX)],
            "chosen sum": [(2, INT64_MAX, 0), (2, 1, 0)],
        }
        for what, items in cases.items():
            with self.subTest(what=what):
                progtest.check_rejected(self, "pickdp", test_text(items), fragment="signed 64-bit range")


if __name__ == "__main__":
    progtest.main()
