
import progtest
from progtest import Case

DAC = ("cutcolor_dac", "cutcolor_dac_pc")
EXACT = ("cutcolor_dac", "cutcolor_brute")
BLANK_TERMINATED = ("cutcolor_dac", "cutcolor_dac_pc", "cutcolor_layers", "cutcolor_brute")
ALL = BLANK_TERMINATED + ("cutcolor_segtree",)


def graph(text):
    """Input lines separated by slashes."""
    return "\n".join(part.strip() for part in text.split("/")) + "\n"


def same_for(programs, stdin, stdout, note):
    return [Case(p, stdin, stdout, note=note) for p in programs]


class OutputForms(progtest.TestCase):
    def test_forms_of_lists(self):
        cases = []
        for note, stdin, listed, joined in [
            ("colours 1 3 4 listed", "5 2 4 / 1 2 2 / 2 3 0 / 1 3", b"3\n1 3 4 \n", b"3\n1 3 4\n"),
            ("path of two colours cut by both", "3 2 2 / 1 2 1 / 2 3 2 / 1 3", b"0\n\n", b"0\n"),
            ("colour-0 shortcut keeps both", "3 3 2 / 1 2 1 / 2 3 1 / 1 3 0 / 1 3", b"2\n1 2 \n", b"2\n1 2\n"),
            ("k = 0, reachable", "2 1 0 / 1 2 4 / 1 2", b"0\n\n", b"0\n"),
            ("no edges, no colours", "1 0 0 / 1 1", b"0\n\n", b"0\n"),
            ("no edges, s = t", "3 0 3 / 2 2", b"3\n1 2 3 \n", b"3\n1 2 3\n"),
            ("one query alone", "1 0 1 / 1 1", b"1\n1 \n", b"1\n1\n"),
            ("s = t whatever the edges", "2 2 2 / 1 2 1 / 1 2 2 / 2 2", b"2\n1 2 \n", b"2\n1 2\n"),
            ("lone colour 1", "2 1 1 / 1 2 0 / 1 2", b"1\n1 \n", b"1\n1\n"),
        ]:
            cases += same_for(BLANK_TERMINATED, graph(stdin), listed, note)
            cases.append(Case("cutcolor_segtree", graph(stdin), joined, note=note))
        progtest.check_cases(self, cases)

    def test_unreachable_t(self):
        for stdin in ("3 1 2 / 1 2 1 / 1 3", "4 0 0 / 1 4", "2 0 1 / 1 2", "3 2 3 / 1 2 0 / 3 3 1 / 3 1"):
            with self.subTest(stdin=stdin):
                progtest.check_cases(self, [
                    Case("cutcolor_layers", graph(stdin), b"0\n", stderr=""),
                    *same_for(DAC + ("cutcolor_brute",), graph(stdin), b"0\n\n", stdin),
                    Case("cutcolor_segtree", graph(stdin), b"0\n", note=stdin),
                ])

    def test_input_tokens_on_any_lines(self):
        stdin = "3 3\n2 1 2 1\t2 3 1 1 3\n0 1\n3"
        progtest.check_cases(self, same_for(BLANK_TERMINATED, stdin, b"2\n1 2 \n", "one-line input"))


class SolverDifferences(progtest.TestCase):
    def test_compression_left_by_rollback(self):
        # The compressing find points 4 at 1 while the colour-1 edge 1-3 is in;
        # undoing that join leaves the link, seen by the query of colour 1.
        first = graph("4 3 2 / 1 2 0 / 1 3 1 / 3 4 0 / 1 4")
        second = graph("4 3 2 / 1 2 0 / 1 3 1 / 3 4 0 / 3 4")
        progtest.check_cases(self, [
            Case("cutcolor_dac", first, b"1\n2 \n"), Case("cutcolor_brute", first, b"1\n2 \n"),
            Case("cutcolor_dac_pc", first, b"2\n1 2 \n"),
            Case("cutcolor_dac", second, b"2\n1 2 \n"), Case("cutcolor_brute", second, b"2\n1 2 \n"),
            Case("cutcolor_dac_pc", second, b"1\n2 \n"),
        ])

    def test_toggled_repeated_pairs(self):
        twice_colour_0 = graph("2 2 1 / 1 2 0 / 1 2 0 / 1 2")
        colours_0_and_1 = graph("2 2 1 / 1 2 0 / 1 2 1 / 1 2")
        worked = graph("3 3 2 / 1 2 1 / 2 3 0 / 3 1 2 / 1 3")
        progtest.check_cases(self, [
            Case("cutcolor_segtree", twice_colour_0, b"0\n"),
            *same_for(EXACT, twice_colour_0, b"1\n1 \n", "two colour-0 edges on one pair"),
            Case("cutcolor_segtree", colours_0_and_1, b"1\n1\n"),
            *same_for(EXACT, colours_0_and_1, b"1\n1 \n", "colours 0 and 1 on one pair"),
            Case("cutcolor_segtree", worked, b"2\n1 2\n"),
            *same_for(EXACT, worked, b"2\n1 2 \n", "triangle"),
        ])

    def test_layer_test_is_not_removal(self):
        cases = []
        for stdin, exact, layers in [
            ("3 3 1 / 1 2 0 / 1 3 0 / 2 3 1 / 2 3", b"1\n1 \n", b"0\n\n"),
            ("4 3 1 / 1 2 0 / 1 3 1 / 3 4 0 / 1 4", b"0\n\n", b"1\n1 \n"),
            ("3 3 3 / 1 3 1 / 3 2 3 / 1 2 2 / 1 2", b"3\n1 2 3 \n", b"2\n1 3 \n"),
            ("4 3 3 / 1 4 1 / 3 1 2 / 4 2 2 / 4 3", b"1\n3 \n", b"2\n1 3 \n"),
            # s and t adjacent by colour 2 only: 2 is marked although 1-3-2 avoids it.
            ("3 3 2 / 1 2 2 / 1 3 0 / 3 2 0 / 1 2", b"2\n1 2 \n", b"1\n1 \n"),
            # A colour-0 edge in the step into t keeps colour 1 unmarked.
            ("2 2 1 / 1 2 1 / 2 1 0 / 1 2", b"1\n1 \n", b"1\n1 \n"),
            # A step whose single colour is above k marks nothing.
            ("3 2 2 / 1 2 7 / 2 3 1 / 1 3", b"1\n2 \n", b"1\n2 \n"),
        ]:
            cases += same_for(EXACT, graph(stdin), exact, stdin)
            cases.append(Case("cutcolor_layers", graph(stdin), layers, note=stdin))
        progtest.check_cases(self, cases)


class ExactLists(progtest.TestCase):
    def test_exact_solvers(self):
        cases = []
        for stdin, listed in [
            # Colour 2 is carried by no edge: listed since 1 and 3 are joined.
            ("3 2 3 / 1 2 1 / 2 3 3 / 1 3", b"1\n2 \n"),
            # Colour 2 carried by no edge, 1 and 3 apart: nothing listed.
            ("3 1 2 / 1 2 1 / 1 3", b"0\n\n"),
            # Colour-0 path: every colour listed.
            ("4 5 3 / 1 2 0 / 2 3 0 / 3 4 0 / 1 4 1 / 2 4 3 / 1 4", b"3\n1 2 3 \n"),
            # Self-loops change nothing.
            ("3 4 2 / 1 1 1 / 1 2 2 / 2 2 0 / 3 3 0 / 1 2", b"1\n1 \n"),
            # Two edges on one pair, colours 0 and 3.
            ("2 2 3 / 1 2 3 / 2 1 0 / 1 2", b"3\n1 2 3 \n"),
            # A colour above k is never removed.
            ("3 2 2 / 1 2 1 / 2 3 9 / 2 3", b"2\n1 2 \n"),
            # Two parallel routes of different colours.
            ("4 4 2 / 1 2 1 / 2 4 1 / 1 3 2 / 3 4 2 / 1 4", b"2\n1 2 \n"),
            ("4 4 2 / 1 2 1 / 2 4 2 / 1 3 2 / 3 4 2 / 1 4", b"1\n1 \n"),
        ]:
            cases += same_for(DAC + ("cutcolor_brute",), graph(stdin), listed, stdin)
        progtest.check_cases(self, cases)

    def test_path_of_a_million_vertices(self):
        # The search from t recurses once per vertex of the path.
        n = 1000000
        stdin = f"{n} {n - 1} 2\n" + "".join(f"{i} {i + 1} 0\n" for i in range(1, n)) + f"1 {n}\n"
        progtest.check_case(self, Case("cutcolor_brute", stdin, b"2\n1 2 \n", stderr=""))


if __name__ == "__main__":
    progtest.main()
