"""The graph counters at their capacity: one group of MAX_CIRCLES circles,
which the component search walks about n + m deep."""


import progtest
from circle_util import test_input

EXACT_CAPACITY = 2000010
FLOAT_CAPACITY = 200010


def one_chain(total):
    """One circle of radius 10^9 crossing total - 1 circles of radii 1, 2, ...
    whose centre lies 10^9 away: consecutive second-family circles are
    linked, so the search from the first circle goes down the whole chain."""
    m = total - 1
    return test_input((0, 0, [10 ** 9]), (10 ** 9, 0, range(1, m + 1))), 2 * m + 1


class Capacity(progtest.TestCase):
    def test_full_capacity_in_one_group(self):
        for program, capacity in (("rings_exact", EXACT_CAPACITY), ("rings_float", FLOAT_CAPACITY)):
            with self.subTest(program=program):
                stdin, regions = one_chain(capacity)
                progtest.check_case(self, progtest.Case(program, stdin, f"{regions}\n".encode(), 0, ""))
                stdin, _ = one_chain(capacity + 1)
                progtest.check_rejected(self, program, stdin, fragment=f"capacity of {capacity}")

    def test_formula_has_no_fixed_capacity(self):
        stdin, regions = one_chain(EXACT_CAPACITY + 1)
        # n + m + 1 plus one crossing per second-family circle.
        progtest.check_case(self, progtest.Case("rings_formula", stdin, f"{regions + 1}\n".encode(), 0, ""))


if __name__ == "__main__":
    progtest.main()
