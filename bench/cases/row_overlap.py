"""Row-overlap solvers at their largest sizes, over tables of several value
frequency shapes."""

import random

import benchlib

# name: parts of each row of m values, as (share of m, values lo..hi-1); the
# frequencies quoted are those of 2000 rows of 2000 values.
SHAPES = {
    "rare": [(1, 0, 1000000)],  # about 4 rows per value
    "frequent": [(1, 0, 5000)],  # about 800 rows per value
    # 1600, 180 and 2 rows per value
    "mixed": [(0.1, 0, 250), (0.4, 1000, 10000), (0.5, 100000, 1000000)],
}


def table(n, m, shape, seed):
    rng = random.Random(seed)
    out = [f"{n} {m}\n"]
    for _ in range(n):
        row = []
        for share, lo, hi in SHAPES[shape]:
            row += rng.sample(range(lo, hi), round(share * m))
        out.append(" ".join(map(str, row)) + "\n")
    return "".join(out).encode()


def narrow(n, m, lo, hi, seed):
    rng = random.Random(seed)
    rows = (" ".join(map(str, rng.sample(range(lo, hi), m))) for _ in range(n))
    return (f"{n} {m}\n" + "\n".join(rows) + "\n").encode()


def bench(name, n, m, make, key):
    return benchlib.Bench(name, f"{n} rows x {m} ({key})", make, f"rows {n} {m} {key}", work=n * (n - 1) / 2,
                          unit="pairs")


def cases(ctx):
    out = []
    for shape in SHAPES:
        make = lambda shape=shape: table(2000, 2000, shape, 1)
        for name in ("rowpair_lists", "rowpair_split_v1", "rowpair_split_v2", "rowpair_split3"):
            out.append(bench(name, 2000, 2000, make, shape))
    out.append(bench("rowpair_split3", 6000, 300, lambda: table(6000, 300, "mixed", 2), "mixed"))
    out.append(bench("rowpair_marks", 2000, 500, lambda: narrow(2000, 500, 0, 1000001, 3), "0..1000000"))
    out.append(bench("rowpair_brute", 300, 300, lambda: narrow(300, 300, 0, 1500, 4), "0..1499"))
    # The bitset roads: many rows over few values.
    few = lambda: narrow(10000, 100, 1, 201, 5)
    for name in ("rowpair_lists", "rowpair_split_v1", "rowpair_split_v2"):
        out.append(bench(name, 10000, 100, few, "1..200"))
    out.append(bench("rowpair_bits", 20000, 100, lambda: narrow(20000, 100, 0, 224, 6), "0..223"))
    return out
