"""Row-overlap solvers at their largest sizes, over tables of several value
frequency shapes."""

import random

import benchlib

PROBLEM = benchlib.Problem(4, "Shared row values", "n rows of m values, V distinct values, d rows holding a value", {
    "rowpair_lists": ("n·m·min(d, n − d); n² above 2000 rows", "n·m"),
    "rowpair_split_v1": ("light pairs + n²·(heavy values)/32", "n·m + fixed value-id tables"),
    "rowpair_split_v2": ("light pairs + n²·(heavy values)/32", "n·m + fixed value-id tables"),
    "rowpair_split3": ("light pairs + n²·(1 + heavy values/32)", "4·n² bytes of pair counters, or n·V/8 bytes"),
    "rowpair_brute": ("n²·m²", "n·m"),
    "rowpair_bits": ("n²", "n·m"),
    "rowpair_marks": ("n²·m", "n·m + 10⁶ marks"),
    "rowpair_tally": ("n·m log V (an ordered map of counts)", "n·m + V"),
    "rowpair_zero": ("n·m (reading)", "n·m"),
    "rowpair_zero_cin": ("n·m (reading)", "n·m"),
})

FULL_VALUE_TABLE_NOTE = ("Every value is new, so the 4,000,000-slot table of value ids fills up and its linear probes "
                         "grow long: most of the time goes into numbering the values.")
PAIR_COUNT_NOTE = ("Ids that are many compared with the row length take it down its pair-count road: a 32-bit "
                   "counter for every pair of rows, n·n of them (400 MB at 10,000 rows), all set and scanned.")


def all_distinct(n, m, seed):
    rng = random.Random(seed)
    values = rng.sample(range(2**31 - 1), n * m)
    rows = (" ".join(map(str, values[r * m:(r + 1) * m])) for r in range(n))
    return (f"{n} {m}\n" + "\n".join(rows) + "\n").encode()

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


def bench(name, n, m, make, key, slow=""):
    return benchlib.Bench(name, f"{n} rows x {m} ({key})", make, f"rows {n} {m} {key}", work=n * (n - 1) / 2,
                          unit="pairs", slow=slow)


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
    rare = lambda: table(2000, 2000, "rare", 1)
    for name in ("rowpair_tally", "rowpair_zero", "rowpair_zero_cin"):
        out.append(bench(name, 2000, 2000, rare, "rare"))
    full = lambda: all_distinct(2000, 2000, 7)
    for name in ("rowpair_split_v1", "rowpair_split_v2"):
        out.append(bench(name, 2000, 2000, full, "4,000,000 distinct", slow=FULL_VALUE_TABLE_NOTE))
    out.append(bench("rowpair_split3", 10000, 100, lambda: narrow(10000, 100, 0, 1000000, 8), "0..999999",
                     slow=PAIR_COUNT_NOTE))
    return out
