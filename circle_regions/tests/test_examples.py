
import progtest
from progtest import Case

# (input, rings_exact and rings_float, rings_formula, note)
ROWS = [
    ("0 0 0\n0 0 0\n", 0, 1, "both families empty"),
    ("0 0 3 3 5 7\n0 0 0\n", 3, 4, "second family empty"),
    ("0 0 0\n0 0 2 2 4\n", 2, 3, "first family empty"),
    ("0 0 2 3 9\n0 0 2 1 5\n", 4, 5, "one centre, distinct radii: nothing meets"),
    ("0 0 1 1\n10 0 1 1\n", 2, 3, "apart"),
    ("0 0 1 5\n8 0 1 5\n", 3, 4, "crossing"),
    ("0 0 2 5 6\n8 0 2 4 5\n", 9, 9, "four crossings"),
    ("0 0 1 3\n5 0 1 2\n", 2, 3, "touching from outside"),
    ("0 0 1 5\n3 0 1 2\n", 2, 3, "second inside first, touching"),
    ("0 0 1 2\n3 0 1 5\n", 2, 4, "first inside second, touching"),
    ("0 0 1 2\n0 0 1 2\n", 2, 3, "equal circles"),
    ("0 0 1 2\n0 0 1 5\n", 2, 3, "first inside second, one centre"),
    ("0 0 1 2\n0 0 1 1\n", 2, 3, "second inside first, one centre"),
    ("0 0 2 2 4\n3 0 1 5\n", 4, 6, "touching inside and crossing"),
    ("0 0 3 3 5 7\n2 0 4 1 4 6 9\n", 11, 13, "four crossings, two touching pairs"),
    ("0 0 2 1 50\n100 0 1 60\n", 4, 5, "a circle meeting nothing is a group of its own"),
    # Large coordinates: D = 5 * 429496729 exactly, radius sums near 2^31
    # whose squares need 62 bits.
    # rings_formula: beyond 2^25 the TOLERANCE no longer moves D - f, so the
    # pair touching from outside falls inside its window.
    ("0 0 1 2147483640\n1288490187 1717986916 1 5\n", 2, 4, "touching, D2 near 2^62"),
    ("0 0 1 2147483640\n1288490187 1717986916 1 6\n", 3, 4, "crossing by one unit"),
    ("0 0 1 2147483640\n1288490187 1717986916 1 4\n", 2, 3, "apart by one unit"),
    ("-1073741823 0 1 2147483647\n1073741823 0 1 1\n", 2, 3, "second inside first, touching, dx = 2^31 - 2"),
]


class Examples(progtest.TestCase):
    def test_table(self):
        cases = []
        for stdin, graph, formula, note in ROWS:
            out = f"{graph}\n".encode()
            cases += [Case("rings_exact", stdin, out, 0, "", note=note), Case("rings_float", stdin, out, 0, "", note=note),
                      Case("rings_formula", stdin, f"{formula}\n".encode(), 0, "", note=note)]
        progtest.check_cases(self, cases)

    def test_formula_ignores_the_second_family_order(self):
        progtest.check_cases(self, [
            Case("rings_formula", "0 0 3 3 5 7\n2 0 4 9 1 6 4\n", b"13\n", 0, ""),
            Case("rings_formula", "0 0 2 2 4\n3 0 3 100 5 1\n", b"8\n", 0, ""),
        ])

    def test_float_tolerance(self):
        # Radius 3 at (0, 0) against radius 2 + e at (5, 0): within 1e-12 of
        # touching counts as touching (2), beyond it as crossing (3) or apart.
        progtest.check_cases(self, [
            Case("rings_float", "0 0 1 3\n5 0 1 2.0000000000003\n", b"2\n", 0, "", note="just crossing, within"),
            Case("rings_float", "0 0 1 3\n5 0 1 1.9999999999997\n", b"2\n", 0, "", note="just apart, within"),
            Case("rings_float", "0 0 1 3\n5 0 1 2.00000000001\n", b"3\n", 0, "", note="crossing beyond"),
            Case("rings_float", "0 0 1 3\n0.3 0.4 1 2.5000000000004\n", b"2\n", 0, "", note="inside, within"),
            Case("rings_float", "0 0 1 3\n0.3 0.4 1 2.50000000001\n", b"3\n", 0, "", note="inside, crossing beyond"),
            Case("rings_float", "0 0 1 3\n0.3 0.4 1 2.49999999999\n", b"2\n", 0, "", note="inside beyond"),
            Case("rings_float", "0.5 0 2 1.25 3.5\n-2 0 1 1.25\n", b"4\n", 0, "", note="fractional touching and crossing"),
        ])


if __name__ == "__main__":
    progtest.main()
