"""A plain model of what each centre-search solver prints: the centre search
with its tie rules, each aligner's own choice of common subsequence, and the
merge. Slow (lengths by full tables), for short words only."""


def row_step(a, B, prev):
    cur = [0] * (len(B) + 1)
    for j in range(1, len(B) + 1):
        cur[j] = max(cur[j - 1], prev[j])
        if a == B[j - 1] and prev[j - 1] >= cur[j]:
            cur[j] = prev[j - 1] + 1
    return cur


def last_row(A, B):
    row = [0] * (len(B) + 1)
    for a in A:
        row = row_step(a, B, row)
    return row


def align_halves(A, B):
    """Cut A in the middle, cross at the leftmost optimal column; a one-letter side takes the first equal letter."""
    if len(A) == 1:
        j = B.find(A)
        return ([0], [j]) if j != -1 else ([], [])
    if not A or not B:
        return [], []
    if len(B) == 1:
        i = A.find(B)
        return ([i], [0]) if i != -1 else ([], [])
    h, m = len(A) // 2, len(B)
    total = last_row(A, B)[m]
    forward, backward = last_row(A[:h], B), last_row(A[h:][::-1], B[::-1])
    k = next(k for k in range(m + 1) if forward[k] + backward[m - k] == total)
    left, right = align_halves(A[:h], B[:k]), align_halves(A[h:], B[k:])
    return left[0] + [i + h for i in right[0]], left[1] + [j + k for j in right[1]]


def align_full_table(A, B):
    """Parents: up only when strictly larger than left, diagonal on a match at least as large; walk back."""
    value = [[0] * (len(B) + 1) for _ in range(len(A) + 1)]
    parent = [[None] * (len(B) + 1) for _ in range(len(A) + 1)]
    for i in range(1, len(A) + 1):
        for j in range(1, len(B) + 1):
            if value[i][j - 1] < value[i - 1][j]:
                value[i][j], parent[i][j] = value[i - 1][j], (i - 1, j)
            else:
                value[i][j], parent[i][j] = value[i][j - 1], (i, j - 1)
            if A[i - 1] == B[j - 1] and value[i - 1][j - 1] >= value[i][j]:
                value[i][j], parent[i][j] = value[i - 1][j - 1] + 1, (i - 1, j - 1)
    pos_a, pos_b = [], []
    i, j = len(A), len(B)
    while i > 0 and j > 0:
        p, q = parent[i][j]
        if value[i][j] == value[p][q] + 1:
            pos_a.append(i - 1)
            pos_b.append(j - 1)
        i, j = p, q
    return pos_a[::-1], pos_b[::-1]


def align_forward_rows(A, B):
    """From the leftmost best column of the last row, up one row at a time: a match at the column, or at the
    left end of the run of equal values that ends there, else straight up."""
    rows = [[0] * (len(B) + 1)]
    for a in A:
        rows.append(row_step(a, B, rows[-1]))
    last = rows[-1]
    c = 0
    for j in range(len(last)):
        if last[j] > last[c]:
            c = j
    pos_a, pos_b = [], []
    for lo in range(len(A) - 1, -1, -1):
        r0, r1, a = rows[lo], rows[lo + 1], A[lo]
        if c == 0:
            continue
        if a == B[c - 1]:
            pos_a.append(lo)
            pos_b.append(c - 1)
            c -= 1
        elif r1[c - 1] == r1[c]:
            k = c - 1
            while k > 0 and r1[k - 1] == r1[k]:
                k -= 1
            if k > 0 and r1[k] != r0[k]:
                assert a == B[k - 1]
                pos_a.append(lo)
                pos_b.append(k - 1)
                k -= 1
            c = k
        else:
            assert r1[c] == r0[c]
    return pos_a[::-1], pos_b[::-1]


def align_direction_bits(A, B):
    """One bit a cell (left when left >= up); equal letters always go diagonally."""
    rows = [[0] * (len(B) + 1)]
    from_left = [[False] * (len(B) + 1) for _ in range(len(A) + 1)]
    for i in range(1, len(A) + 1):
        prev, cur = rows[-1], [0] * (len(B) + 1)
        for j in range(1, len(B) + 1):
            from_left[i][j] = cur[j - 1] >= prev[j]
            cur[j] = max(cur[j - 1], prev[j])
            if A[i - 1] == B[j - 1] and prev[j - 1] >= cur[j]:
                cur[j] = prev[j - 1] + 1
        rows.append(cur)
    K, i, j = rows[-1][len(B)], len(A), len(B)
    pos_a, pos_b = [], []
    while K > 0:
        if A[i - 1] == B[j - 1]:
            pos_a.append(i - 1)
            pos_b.append(j - 1)
            i, j, K = i - 1, j - 1, K - 1
        elif from_left[i][j]:
            j -= 1
        else:
            i -= 1
    return pos_a[::-1], pos_b[::-1]


def align_greedy(A, B):
    """The largest start recorded for each length over the suffix rows, then those letters found in B from
    the left; the pairs found before B runs out."""
    if not A or not B:
        return [], []
    last = len(B) - 1
    old, start_of, best_start = [0] * len(B), [0] * len(B), [-1] * (len(B) + 1)
    for l in range(len(A) - 1, -1, -1):
        new = [0] * len(B)
        for j in range(last, -1, -1):
            if B[j] != A[l]:
                if j == last or new[j + 1] <= old[j]:
                    new[j] = old[j]
                else:
                    new[j], start_of[j] = new[j + 1], start_of[j + 1]
            elif j == last:
                if old[j] == 0:
                    start_of[j] = l
                new[j] = 1
            elif old[j + 1] >= old[j]:
                new[j], start_of[j] = old[j + 1] + 1, l
            else:
                new[j] = old[j]
            best_start[new[j]] = max(best_start[new[j]], start_of[j])
        old = new
    pos_a, pos_b, m = [best_start[length] for length in range(old[0], 0, -1)], [], 0
    for t, p in enumerate(pos_a):
        while m < len(B) and B[m] != A[p]:
            m += 1
        if m == len(B):
            return pos_a[:t], pos_b
        pos_b.append(m)
        m += 1
    return pos_a, pos_b


ALIGNERS = {
    "palfill_ref": align_halves,
    "palfill_ckpt": align_full_table,
    "palfill_fulltab": align_full_table,
    "palfill_brute": align_full_table,
    "palfill_dac": align_forward_rows,
    "palfill_bits16": align_direction_bits,
    "palfill_greedy": align_greedy,
}


def merge(A, B, pos_a, pos_b):
    """In every gap the unmatched letters of A before those of B."""
    T, i, j = bytearray(), 0, 0
    for p, q in zip(pos_a, pos_b):
        T += A[i:p] + B[j:q] + A[p:p + 1]
        i, j = p + 1, q + 1
    return bytes(T + A[i:] + B[j:])


def printed(name, S):
    """What the solver prints for S, or the shape ("odd"/"even") whose length check stops it."""
    n, align = len(S), ALIGNERS[name]
    if n == 0:
        return b"0\n\n"
    centres = [2 * (n - last_row(S[:i][::-1], S[i + 1:])[-1]) - 1 for i in range(n)]
    splits = [2 * (n - last_row(S[:i + 1][::-1], S[i + 1:])[-1]) for i in range(n)]
    if min(centres) < min(splits):
        h, shape, length = centres.index(min(centres)), "odd", min(centres)
        A, B = S[:h][::-1], S[h + 1:]
        T = merge(A, B, *align(A, B))
        ans = T[::-1] + S[h:h + 1] + T
    else:
        p, shape, length = splits.index(min(splits)) + 1, "even", min(splits)
        A, B = S[:p][::-1], S[p:]
        T = merge(A, B, *align(A, B))
        ans = T[::-1] + T
    if len(ans) != length:
        return shape
    return b"%d\n%s\n" % (len(ans) - n, ans)
