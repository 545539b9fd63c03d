"""An independent count of the regions two families of concentric circles cut
out of the plane, and helpers shared by the circle tests."""

import math
import random
from concurrent.futures import ThreadPoolExecutor

import progtest

GRAPH_SOLVERS = ("rings_exact", "rings_float")
SOLVERS = GRAPH_SOLVERS + ("rings_formula",)


def test_input(first, second):
    """first and second: (x, y, radii)."""
    parts = []
    for x, y, radii in (first, second):
        parts.append(f"{x} {y} {len(radii)}\n" + "".join(f"{r}\n" for r in radii))
    return "".join(parts).encode()


class UnionFind:
    def __init__(self, size):
        self.parent = list(range(size))

    def find(self, v):
        while self.parent[v] != v:
            self.parent[v] = self.parent[self.parent[v]]
            v = self.parent[v]
        return v

    def union(self, a, b):
        self.parent[self.find(a)] = self.find(b)


def pair_kinds(first, second):
    """Yields (i, j, kind) for every pair of an integer test, kind one of
    'cross', 'touch_out', 'touch_in_first' (the first-family circle inside),
    'touch_in_second', 'equal' or None, decided in exact integer arithmetic."""
    (x1, y1, a), (x2, y2, b) = first, second
    d2 = (x1 - x2) ** 2 + (y1 - y2) ** 2
    for i, r in enumerate(a):
        for j, big_r in enumerate(b):
            if d2 == 0 and r == big_r:
                kind = "equal"
            elif (r - big_r) ** 2 < d2 < (r + big_r) ** 2:
                kind = "cross"
            elif d2 == (r + big_r) ** 2:
                kind = "touch_out"
            elif d2 == (r - big_r) ** 2:
                kind = "touch_in_first" if r < big_r else "touch_in_second"
            else:
                kind = None
            yield i, j, kind


def bounded_regions(first, second):
    """(regions, equal pairs): the bounded regions of the drawing, a pair of
    equal circles drawn as one curve, and how many such pairs there are.

    Euler's formula over the points where circles meet: a curve with p > 0
    points is cut into p arcs, every point lies on two curves, so arcs -
    points = points, and the bounded regions are points + groups."""
    n, m = len(first[2]), len(second[2])
    groups = UnionFind(n + m)
    points = equal = 0
    for i, j, kind in pair_kinds(first, second):
        if kind == "equal":
            equal += 1
        elif kind == "cross":
            points += 2
        elif kind is not None:
            points += 1
        if kind is not None:
            groups.union(i, n + j)
    curves = len({groups.find(v) for v in range(n + m)})
    return points + curves, equal


def formula_count(first, second):
    """n + m + 1 plus the crossing pairs and the pairs in which the
    first-family circle touches the second from inside."""
    n, m = len(first[2]), len(second[2])
    counted = sum(1 for _, _, kind in pair_kinds(first, second) if kind in ("cross", "touch_in_first"))
    return n + m + 1 + counted


def smallest_gap(first, second):
    """The least distance of any pair from touching (inside or out), 0 for a
    touching pair; math.inf when there are no pairs."""
    (x1, y1, a), (x2, y2, b) = first, second
    d2 = (x1 - x2) ** 2 + (y1 - y2) ** 2
    d = math.sqrt(d2)
    gap = math.inf
    for r in a:
        for big_r in b:
            for s in (r + big_r, abs(r - big_r)):
                gap = min(gap, abs(d2 - s * s) / (d + s) if d + s else 0.0)
    return gap


def run_jobs(jobs):
    """Runs (program, stdin) jobs a few at a time; returns Results in order."""
    with ThreadPoolExecutor(max_workers=8) as pool:
        return list(pool.map(lambda job: progtest.run(job[0], job[1]), jobs))


def count_of(test, res):
    test.assertEqual((0, b""), (res.status, res.stderr))
    return int(res.stdout)


def rng(seed):
    return random.Random(seed)
