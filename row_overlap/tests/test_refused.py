"""Input outside a program's domain or capacities is refused with one message
and a non-zero status, before anything is written outside a table; a
sanitizer report, a signal or a hang fails the test by itself."""

import random

import progtest
from progtest import Case
from rowcases import ALL, SPLIT, best_shared, test_text

VALUE_READERS = [p for p in ALL if p not in SPLIT]


def lines(*rows):
    return ("\n".join(rows) + "\n").encode()


def spread_rows(n, m, c):
    """n rows of m ids, each id in c consecutive rows (the last rows padded
    with values of their own)."""
    rows = [[] for _ in range(n)]
    for k in range(n * m // c):
        for j in range(c):
            rows[(k * c + j) % n].append(k)
    for i, row in enumerate(rows):
        row += [10**6 + i] * (m - len(row))
    return rows


class Refused(progtest.TestCase):
    def refused(self, programs, texts, fragment=None):
        for program in programs:
            for text in texts:
                with self.subTest(program=program, text=text[:40]):
                    progtest.check_rejected(self, program, text, fragment=fragment)

    def test_missing_or_malformed_header(self):
        self.refused(ALL, [b"", b"\n", b"x 3\n", b"3\n", b"3 y\n"])

    def test_negative_counts(self):
        self.refused(ALL, [b"-1 3\n", b"3 -2\n1 2\n", b"2 -1\n", b"-2147483648 -2147483648\n"],
                     fragment="negative")

    def test_tables_that_end_early_or_hold_no_number(self):
        self.refused(ALL, [b"3 2\n1 2\n3 4\n", b"3 2\n1 2\n3", b"2 2\n1 2\n3\n", b"2 2\n1 2\n"])
        self.refused(VALUE_READERS, [b"3 2\n1 2\n3 x\n4 5\n", b"3 2\n1 2\n3 4\n5 -\n"])
        self.refused(SPLIT, [b"2 2\n1 2\nx 4\n"])

    def test_headers_promising_huge_tables(self):
        self.refused(ALL, [b"2000000000 2000000000\n1 2 3\n", b"134217729 0\n"])
        self.refused(VALUE_READERS, [b"3 2000000000\n1 2 3\n"])

    def test_rows_beyond_the_fixed_tables(self):
        self.refused(["rowpair_lists"] + SPLIT, [b"10001 0\n"], fragment="10001 rows")
        self.refused(["rowpair_split3"], [b"46341 0\n"], fragment="46341 rows")
        self.refused(SPLIT, [b"3 2001\n"], fragment="2001 values per row")

    def test_values_outside_a_range(self):
        many = [f"{i % 200 + 1} {(i + 7) % 200 + 1}" for i in range(2000)]
        self.refused(["rowpair_lists"], [lines("2001 2", *many, "0 5"), lines("2001 2", "201 5", *many)],
                     fragment="outside the values 1 to 200")
        self.refused(["rowpair_bits"], [b"2 2\n0 224\n1 2\n", b"2 2\n0 1\n-1 2\n"], fragment="0 to 223")
        self.refused(["rowpair_marks"], [b"2 2\n0 1000001\n1 2\n", b"3 1\n5\n-7\n5\n"], fragment="0 to 1000000")
        self.refused(["rowpair_split3"], [b"3 2\n1 2\n-3 4\n5 6\n"], fragment="outside the values 0 to")
        self.refused(SPLIT, [b"3 2\n1 2\n2147483648 1\n1 2\n", b"3 1\n99999999999999999999\n1\n2\n"],
                     fragment="above 2147483647")

    def test_row_lines_longer_than_the_buffer(self):
        long_line = b" ".join(b"%d" % v for v in range(1, 20000))  # 108888 characters
        self.refused(SPLIT, [b"3 2\n1 2\n" + long_line + b"\n3 4\n"], fragment="longer than 39999")
        # 39999 characters with the line end fit; one more does not.
        fits = b"1 2" + b" " * 39995 + b"\n"
        progtest.check_cases(self, [Case(p, b"3 2\n1 2\n" + fits + b"1 3\n", b"3\n") for p in SPLIT])
        self.refused(SPLIT, [b"3 2\n1 2\n" + fits[:-1] + b" \n1 3\n"], fragment="longer than")

    def test_many_rows_with_more_values_than_bitset_bits(self):
        rng = random.Random(7)
        rows = [rng.sample(range(224), 3) for _ in range(2001)]
        rows[0] = [0, 1, 2]
        rows[1] = [0, 1, 3]
        ids = sorted({v for row in rows for v in row})
        self.assertEqual(224, len(ids))
        progtest.check_cases(self, [Case(p, test_text(rows), f"{best_shared(rows)}\n".encode()) for p in SPLIT])
        rows[2000] = [5, 224, 7]
        self.refused(SPLIT, [test_text(rows)], fragment="more than 224 distinct values")

    def test_more_frequent_values_than_the_heavy_bitset_holds(self):
        # 14048 values held by 41 of 320 rows: weighing the light work twice
        # keeps them all frequent, once makes them all rare.
        n, m = (320, 1800)
        rows = spread_rows(n, m, 41)
        text = test_text(rows)
        self.refused(["rowpair_split_v1"], [text], fragment="14048 frequent values")
        progtest.check_case(self, Case("rowpair_split_v2", text, f"{best_shared(rows)}\n".encode()))

    def test_more_distinct_values_than_index_slots(self):
        # 0 .. 4000003 take every slot of the index; the last one finds none.
        row = b" ".join(b"%d" % v for v in range(4000004))
        self.refused(["rowpair_split3"], [b"1 4000004\n" + row + b"\n"], fragment="more than 4000003 distinct")

    def test_repeated_values_are_answered_without_fault(self):
        # Outside the distinct-values domain; each program keeps its own count.
        runs = [(p, b"3 4\n1 1 1 2\n1 1 2 2\n2 1 2 1\n") for p in ALL]
        runs += [(p, b"3 3\n7   \n0 0 0\n0  \n") for p in SPLIT]  # blanks store zeros
        for program, text in runs:
            res = progtest.run(program, text)
            self.assertEqual(0, res.status, f"{program} {text!r}")


if __name__ == "__main__":
    progtest.main()
