
import progtest
from progtest import Case
from rowcases import ALL, COUNTING, SPLIT, ZERO, best_shared, test_text


def answers(text, expected):
    """One case per program, expected[program] or expected['*']."""
    return [Case(p, text, f"{expected.get(p, expected.get('*'))}\n".encode(), note=repr(text[:50])) for p in ALL]


class EdgeCases(progtest.TestCase):
    def test_no_row_one_row_and_empty_rows(self):
        cases = []
        cases += answers(b"0 0\n", {"*": 0, "rowpair_lists": 1, "rowpair_tally": 1})
        cases += answers(b"0 5\n", {"*": 0, "rowpair_lists": 1, "rowpair_tally": 1})
        cases += answers(b"1 3\n4 5 6\n", {"*": 0, "rowpair_tally": 4})
        cases += answers(b"2 0\n\n\n", {"*": 1, "rowpair_zero": 0, "rowpair_zero_cin": 0})
        cases += answers(b"4 0\n\n\n\n\n", {"*": 1, "rowpair_zero": 0, "rowpair_zero_cin": 0})
        cases += answers(b"2001 0\n" + b"\n" * 2001, {"*": 1, "rowpair_zero": 0, "rowpair_zero_cin": 0})
        progtest.check_cases(self, cases)

    def test_zero_programs_take_numbers_of_any_size(self):
        text = b"2 3\n99999999999 -99999999999 1\n123456789012345678901234567890 -2147483649 2147483648\n"
        progtest.check_cases(self, [Case(p, text, b"0\n") for p in ZERO])

    def test_one_row_is_not_read_by_the_list_solver(self):
        progtest.check_cases(self, [Case("rowpair_lists", b"1 3\n", b"0\n"), Case("rowpair_lists", b"1 4", b"0\n")])

    def test_tally_counts_values_held_once_in_a_single_row(self):
        # Outside the distinct-values domain, but the count is of cells.
        progtest.check_case(self, Case("rowpair_tally", b"1 4\n7 7 8 9\n", b"3\n"))


class Examples(progtest.TestCase):
    def test_shared_examples(self):
        cases = answers(b"3 3\n1 2 3\n2 3 4\n4 5 6\n", {"*": 3, "rowpair_tally": 1, "rowpair_zero": 0,
                                                        "rowpair_zero_cin": 0})
        cases += answers(b"2 3\n5 6 7\n7 6 9\n", {"*": 3, "rowpair_zero": 0, "rowpair_zero_cin": 0})
        cases += answers(b"3 2\n1 2\n1 2\n3 4\n", {"*": 3, "rowpair_tally": 1, "rowpair_zero": 0,
                                                   "rowpair_zero_cin": 0})
        cases += answers(b"3 2\n1 2\n1 3\n1 4\n", {"*": 2, "rowpair_zero": 0, "rowpair_zero_cin": 0})
        progtest.check_cases(self, cases)

    def test_two_identical_rows(self):
        row = list(range(100, 160))
        for n, tally in ((2, 61), (3, 58)):
            rows = [row, row[::-1], [7, 8, 9] + row[3:]][:n]
            expected = {p: 61 for p in COUNTING} | {p: 0 for p in ZERO} | {"rowpair_tally": tally}
            progtest.check_cases(self, answers(test_text(rows), expected))

    def test_complemented_values(self):
        # 1 is held by all rows (its list becomes empty); with four rows a value
        # held by two rows keeps its list, one held by three is complemented.
        tables = [
            [[1, 2], [1, 3], [1, 4]],
            [[5, 1, 2], [5, 1, 3], [5, 6, 4], [7, 8, 9]],
            [[5, 1, 2], [5, 1, 3], [6, 8, 4], [5, 8, 9]],
            [[1, 2, 3], [1, 2, 3], [1, 2, 4], [1, 2, 5], [6, 7, 8]],
        ]
        for rows in tables:
            progtest.check_case(self, Case("rowpair_lists", test_text(rows), f"{best_shared(rows)}\n".encode()))

    def test_value_range_ends(self):
        progtest.check_cases(self, [
            Case("rowpair_bits", b"2 2\n0 223\n223 0\n", b"3\n"),
            Case("rowpair_bits", b"3 2\n0 223\n1 222\n0 5\n", b"2\n"),
            Case("rowpair_marks", b"2 2\n0 1000000\n1000000 0\n", b"3\n"),
            Case("rowpair_split3", b"2 2\n0 2147483647\n2147483647 0\n", b"3\n"),
            Case("rowpair_brute", b"2 3\n-2147483648 2147483647 0\n2147483647 -2147483648 1\n", b"3\n"),
            Case("rowpair_tally", b"2 3\n-2147483648 2147483647 0\n2147483647 -2147483648 1\n", b"3\n"),
            Case("rowpair_lists", b"2 3\n-2147483648 2147483647 0\n2147483647 -2147483648 1\n", b"3\n"),
            Case("rowpair_split_v1", b"3 2\n0 2147483647\n2147483647 0\n5 6\n", b"3\n"),
            Case("rowpair_split_v2", b"3 2\n0 2147483647\n2147483647 0\n5 6\n", b"3\n"),
        ])

    def test_blanks_and_line_ends_are_interchangeable_for_value_readers(self):
        text = b"3   2 1\n\n2\t1 3 4\n 5"
        for p in ["rowpair_lists", "rowpair_split3", "rowpair_brute", "rowpair_bits", "rowpair_marks"]:
            progtest.check_case(self, Case(p, text, b"2\n"))
        progtest.check_case(self, Case("rowpair_tally", text, b"1\n"))

    def test_three_way_split_roads_and_classes(self):
        # The all-pairs road: 12 ids, 12/32 < 8/8.
        progtest.check_case(self, Case("rowpair_split3", b"2 8\n1 2 3 4 5 6 7 8\n5 6 7 8 9 10 11 12\n", b"5\n"))
        # n = 13 (budget 1): 0 in every row, the others held once.
        rows13 = [[0, i + 1] for i in range(13)]
        # n = 40 (budget 10): ids held by 4, 5, 39 and 40 rows.
        rows40 = [[100, 4 if i < 4 else 40 + i, 5 if i % 8 == 0 else 300 + i, 39 if i != 7 else 200, 1000]
                  for i in range(40)]
        # n = 160 (budget 160): ids held by 18, 19, 158, 159 and 160 rows.
        rows160 = []
        for i in range(160):
            rows160.append([7, 18 if i < 18 else 1000 + i, 19 if i >= 141 else 2000 + i,
                            158 if i not in (3, 90) else 3000 + i, 159 if i != 150 else 4000, 5000 + i % 20])
        rows_small = [[1, 2, 3], [2, 3, 4], [3, 4, 5]]  # budget 0: every id heavy
        for rows in (rows13, rows40, rows160, rows_small):
            want = best_shared(rows)
            for p in ["rowpair_split3", "rowpair_brute"]:
                progtest.check_case(self, Case(p, test_text(rows), f"{want}\n".encode(), note=f"n={len(rows)}"))
        self.assertEqual(2, best_shared(rows13))


class TallTables(progtest.TestCase):
    """Growable tables take as many rows as the input brings."""

    def test_millions_of_rows(self):
        text = b"5000000 0\n"
        cases = [Case("rowpair_tally", text, b"1\n")] + [Case(p, text, b"0\n") for p in ZERO]
        if not progtest.SANITIZED:
            n = (1 << 22) + 1
            text = b"%d 1\n" % n + b"7\n" * (n - 1) + b"8\n"
            cases += [Case("rowpair_tally", text, b"1\n")] + [Case(p, text, b"0\n") for p in ZERO]
        progtest.check_cases(self, cases)

    def test_all_pairs_road_beyond_the_pair_count_rows(self):
        # 9 ids in rows of 8 (9/32 < 8/8): no pair-count table, so no bound
        # from n*n; rows i and i + 9 are equal.
        if progtest.SANITIZED:
            self.skipTest("a billion pairs of rows")
        n = 46341
        text = b"%d 8\n" % n + b"".join(b" ".join(b"%d" % ((i + j) % 9) for j in range(8)) + b"\n"
                                        for i in range(n))
        progtest.check_case(self, Case("rowpair_split3", text, b"9\n"))


class SplitReaders(progtest.TestCase):
    def test_two_rows_are_read_value_by_value(self):
        cases = []
        for p in SPLIT:
            cases += [
                Case(p, b"2 3\n5 6 7\n7 6 9\n", b"3\n", stderr=""),
                Case(p, b"2 0\n", b"1\n", stderr=""),
                Case(p, b"2 2\n-1 2\n2 -1\n", b"3\n", stderr=""),
                Case(p, b"2 2 -1\n\n 2   2\n-1\n", b"3\n", stderr=""),
            ]
        progtest.check_cases(self, cases)

    def test_row_lines(self):
        cases = []
        for p in SPLIT:
            cases += [
                # Two blanks store a 0 there; the values beyond the m-th are ignored.
                Case(p, b"3 3\n1  2 3\n1 0 2\n5 6 7\n", b"4\n"),
                # A blank before the first value of a later line stores a 0 first.
                Case(p, b"3 2\n0 5\n 9 4\n9 4\n", b"2\n"),
                # Blanks before the first row are taken by the header's read.
                Case(p, b"3 2\n   1 2\n1 2\n3 4\n", b"3\n"),
                # A minus sign and a tab separate values like a blank.
                Case(p, b"3 3\n1-2\t3\n1 2 3\n4 5 6\n", b"4\n"),
                # A carriage return stores the last value; the line end after it is ignored.
                Case(p, b"3 2\r\n1 2\r\n2 1\r\n3 4\r\n", b"3\n"),
                # Positions a short line leaves are 0; an empty line stores a 0 first.
                Case(p, b"3 2\n7\n0 7\n\n", b"3\n"),
                # The last line may end without a line end.
                Case(p, b"3 2\n1 2\n3 4\n2 1", b"3\n"),
            ]
        progtest.check_cases(self, cases)


if __name__ == "__main__":
    progtest.main()
