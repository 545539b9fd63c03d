"""Tables of rows for the row-overlap tests: the programs, the test text and
an independent count of the answer."""

COUNTING = ["rowpair_lists", "rowpair_split_v1", "rowpair_split_v2", "rowpair_split3", "rowpair_brute",
            "rowpair_bits", "rowpair_marks"]
ZERO = ["rowpair_zero", "rowpair_zero_cin"]
ALL = COUNTING + ["rowpair_tally"] + ZERO
SPLIT = ["rowpair_split_v1", "rowpair_split_v2"]


def test_text(rows, m=None):
    """The conventional layout: header line, then one line per row."""
    if m is None:
        m = len(rows[0]) if rows else 0
    assert all(len(set(row)) == len(row) == m for row in rows), "rows of m distinct values"
    lines = [f"{len(rows)} {m}"] + [" ".join(map(str, row)) for row in rows]
    return ("\n".join(lines) + "\n").encode()


def best_shared(rows):
    """1 + the largest number of values two rows share; 0 below two rows."""
    ids = {}
    masks = []
    for row in rows:
        mask = 0
        for v in row:
            mask |= 1 << ids.setdefault(v, len(ids))
        masks.append(mask)
    best = 0
    for a in range(len(masks)):
        x = masks[a]
        for b in range(a + 1, len(masks)):
            best = max(best, (x & masks[b]).bit_count() + 1)
    return best


def held_by_all(rows):
    """1 + the number of values held by every row (rows of distinct values)."""
    if not rows:
        return 1
    common = set(rows[0])
    for row in rows[1:]:
        common &= set(row)
    return 1 + len(common)


def random_rows(rng, n, m, values, weights=None):
    """n rows of m distinct values drawn from `values` (with `weights`)."""
    rows = []
    for _ in range(n):
        row = set()
        while len(row) < m:
            row.add(rng.choices(values, weights)[0] if weights else rng.choice(values))
        row = list(row)
        rng.shuffle(row)
        rows.append(row)
    return rows


def accepted_by(program, rows):
    """Whether the rows lie inside the program's value range and row limits."""
    values = [v for row in rows for v in row]
    lo = min(values, default=0)
    hi = max(values, default=0)
    n = len(rows)
    if program == "rowpair_bits":
        return lo >= 0 and hi <= 223
    if program == "rowpair_marks":
        return lo >= 0 and hi <= 1000000
    if program == "rowpair_lists" and n > 2000:
        return lo >= 1 and hi <= 200
    if program in SPLIT and n != 2:
        return lo >= 0 and (n <= 2000 or len(set(values)) <= 224)
    if program == "rowpair_split3":
        return lo >= 0
    return True
