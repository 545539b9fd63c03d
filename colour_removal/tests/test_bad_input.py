
import progtest
from colour_models import SOLVERS

MAX_ENTRIES = 1000100
DAC = ("cutcolor_dac", "cutcolor_dac_pc")


class RefusedEverywhere(progtest.TestCase):
    def test_outside_the_domain(self):
        for stdin, fragment in [
            ("", "n m k"),
            ("3 2", "n m k"),
            ("3 2 x", "n m k"),
            ("3 2 2\n1 2 1\n2 3", "edge 2 of 2"),
            ("3 2 2\n1 2 1\n2 3 1\n1", "s t"),
            ("3 1 1\n1 2 1\n", "s t"),
            ("3 1 1\n1 two 1\n1 3", "edge 1 of 1"),
            ("0 0 0\n1 1", "n = 0"),
            ("-5 0 0\n1 1", "n = -5"),
            ("3 -1 2\n1 3", "m = -1"),
            ("3 0 -2\n1 3", "k = -2"),
            ("3 1 1\n0 2 1\n1 3", "edge end 0"),
            ("3 1 1\n1 4 1\n1 3", "edge end 4"),
            ("3 1 1\n1 -2 1\n1 3", "edge end -2"),
            ("3 1 1\n1 2 -1\n1 3", "negative colour -1"),
            ("3 1 1\n1 2 1\n0 3", "s = 0"),
            ("3 1 1\n1 2 1\n1 4", "t = 4"),
            ("2147483647 2147483647 2147483647\n1 2 3", None),
        ]:
            for name in SOLVERS:
                with self.subTest(program=name, stdin=stdin):
                    progtest.check_rejected(self, name, stdin, fragment=fragment)

    def test_huge_counts_on_a_short_input(self):
        # Nothing is sized by n, m or k before the whole test has been read.
        for name in ("cutcolor_segtree", "cutcolor_layers", "cutcolor_brute"):
            progtest.check_rejected(self, name, "5 2000000000 3\n1 2 1\n", fragment="edge 2 of 2000000000")
            progtest.check_rejected(self, name, "2000000000 1 400000000\n1 2 1\n", fragment="s t")
            # A whole test whose vertex count alone would size tables beyond memory.
            for n in (2147483647, (1 << 27) + 1):
                progtest.check_rejected(self, name, f"{n} 1 5\n1 1 6\n2 2\n", fragment=f"{n} vertices exceed")


class Capacities(progtest.TestCase):
    def test_table_limits_of_the_dac_solvers(self):
        for stdin, fragment in [
            (f"{MAX_ENTRIES + 1} 0 1\n1 1\n", "vertices"),
            (f"2 {MAX_ENTRIES + 1} 1\n1 1\n", "edges"),
            (f"2 0 {MAX_ENTRIES}\n1 1\n", "colours"),
            (f"2 1 1\n1 2 {MAX_ENTRIES}\n1 2\n", "colour 1000100"),
            # m + 2 * (edges of colours 1..k) + k events: 1 + 2 + 1000098.
            (f"2 1 {MAX_ENTRIES - 2}\n1 1 5\n1 2\n", "1000101 events"),
        ]:
            for name in DAC:
                with self.subTest(program=name, stdin=stdin[:30]):
                    progtest.check_rejected(self, name, stdin, fragment=fragment)

    def test_largest_tables_are_answered(self):
        cases = [
            (f"{MAX_ENTRIES} 1 2\n1 {MAX_ENTRIES} {MAX_ENTRIES - 1}\n{MAX_ENTRIES} 1\n", b"2\n1 2 \n"),
            # Exactly the event capacity: 1 + 2 + 1000097; 1 and 2 are never joined.
            (f"2 1 {MAX_ENTRIES - 3}\n1 1 5\n1 2\n", b"0\n\n"),
        ]
        for name in DAC:
            for stdin, want in cases:
                with self.subTest(program=name, stdin=stdin[:30]):
                    progtest.check_case(self, progtest.Case(name, stdin, want, stderr=""))

    def test_colours_above_k(self):
        # Kept present for every query, as by the exact solvers.
        stdin = "3 2 1\n1 2 2000000000\n2 3 1\n1 2\n"
        progtest.check_cases(self, [
            progtest.Case("cutcolor_segtree", stdin, b"1\n1\n"),
            progtest.Case("cutcolor_brute", stdin, b"1\n1 \n"),
            progtest.Case("cutcolor_layers", stdin, b"1\n1 \n"),
        ])

    def test_search_depth_of_the_brute_solver(self):
        # A chain t = N, N-1, ..., 2 of colour 0 and the edge 2-1 of colour 1 to
        # s = 1: without colour 1 the search runs exactly the deepest level the
        # stack holds and fails; without colour 2 it would go one level deeper.
        limit = 1400000 if progtest.SANITIZED else 5000000
        n = limit + 1
        stdin = f"{n} {n - 1} 2\n1 2 1\n" + "".join(f"{i} {i + 1} 0\n" for i in range(2, n)) + f"1 {n}\n"
        res = progtest.check_rejected(self, "cutcolor_brute", stdin, fragment=f"more than {limit} levels")
        self.assertEqual(b"", res.stdout)

    def test_timeline_limit_of_the_segment_tree(self):
        progtest.check_rejected(self, "cutcolor_segtree", "2 0 536870913\n1 2\n", fragment="events")
        progtest.check_rejected(self, "cutcolor_segtree", "2 1 536870909\n1 2 3\n1 2\n", fragment="536870913 events")


if __name__ == "__main__":
    progtest.main()
