"""Independent Python forms of what each colour-removal solver prints, and a
generator of small coloured multigraphs, for the tests."""

import sys

SOLVERS = ("cutcolor_dac", "cutcolor_dac_pc", "cutcolor_segtree", "cutcolor_layers", "cutcolor_brute")


def format_input(n, k, edges, s, t):
    lines = [f"{n} {len(edges)} {k}"] + [f"{u} {v} {c}" for u, v, c in edges] + [f"{s} {t}"]
    return ("\n".join(lines) + "\n").encode()


def blank_terminated(colours):
    return f"{len(colours)}\n".encode() + "".join(f"{c} " for c in colours).encode() + b"\n"


def joined(colours):
    text = f"{len(colours)}\n"
    if colours:
        text += " ".join(str(c) for c in colours) + "\n"
    return text.encode()


class Forest:
    def __init__(self, n):
        self.parent = list(range(n))

    def find(self, x):
        while self.parent[x] != x:
            self.parent[x] = self.parent[self.parent[x]]
            x = self.parent[x]
        return x

    def join(self, a, b):
        self.parent[self.find(a)] = self.find(b)


def connected(n, pairs, s, t):
    forest = Forest(n)
    for a, b in pairs:
        forest.join(a, b)
    return forest.find(s) == forest.find(t)


def exact_list(n, k, edges, s, t):
    """Colours 1..k whose removal keeps s and t joined (1-based input edges)."""
    pairs = [(u - 1, v - 1, c) for u, v, c in edges]
    return [c for c in range(1, k + 1) if connected(n, [(a, b) for a, b, col in pairs if col != c], s - 1, t - 1)]


def toggled_list(n, k, edges, s, t):
    """Every update of a vertex pair toggles it: the pair is joined on the closed
    intervals between its 1st and 2nd update, 3rd and 4th, ... of the timeline
    in which every edge is added, each colour's edges are removed around its
    query and added back, and every edge is removed at the end."""
    pairs = [tuple(sorted((u - 1, v - 1))) + (c,) for u, v, c in edges]
    timeline = [("update", (a, b)) for a, b, _ in pairs]
    for colour in range(1, k + 1):
        mine = [(a, b) for a, b, c in pairs if c == colour]
        timeline += [("update", p) for p in mine] + [("query", colour)] + [("update", p) for p in mine]
    timeline += [("update", (a, b)) for a, b, _ in pairs]
    stamps = {}
    query_times = {}
    for time, (kind, what) in enumerate(timeline, start=1):
        if kind == "update":
            stamps.setdefault(what, []).append(time)
        else:
            query_times[what] = time
    listed = []
    for colour in range(1, k + 1):
        time = query_times[colour]
        joined_pairs = [p for p, ts in stamps.items()
                        if any(ts[j] <= time <= ts[j + 1] for j in range(0, len(ts) - 1, 2))]
        if connected(n, joined_pairs, s - 1, t - 1):
            listed.append(colour)
    return listed


def compressed_dac_list(n, k, edges, s, t):
    """The divide-and-conquer over the timeline with a union-find whose
    path compression the rollback leaves in place."""
    sys.setrecursionlimit(max(10000, 4 * n + 1000))
    m = len(edges)
    ends = [(u - 1, v - 1) for u, v, _ in edges]
    by_colour = {}
    for e, (_, _, c) in enumerate(edges):
        by_colour.setdefault(c, []).append(e)
    events = [("add", e) for e in range(m)]
    for colour in range(1, k + 1):
        mine = by_colour.get(colour, [])
        events += [("remove", e) for e in mine] + [("ask", colour)] + [("add", e) for e in mine]
    partner = [None] * len(events)
    open_at = {}
    for j, (kind, e) in enumerate(events):
        if kind == "ask":
            continue
        if e in open_at:
            a = open_at.pop(e)
            partner[a], partner[j] = j, a
        else:
            open_at[e] = j
    for a in open_at.values():
        partner[a] = float("inf")

    parent = list(range(n))
    rank = [0] * n
    log = []

    def find(x):
        if parent[x] == x:
            return x
        root = find(parent[x])
        parent[x] = root
        return root

    def unite(x, y):
        rx, ry = find(x), find(y)
        if rx == ry:
            return
        survivor, attached = (ry, rx) if rank[rx] < rank[ry] else (rx, ry)
        log.append((attached, rank[survivor]))
        parent[attached] = survivor
        if rank[attached] == rank[survivor]:
            rank[survivor] += 1

    def rollback(size):
        while len(log) > size:
            attached, saved = log.pop()
            r = parent[attached]
            parent[attached] = attached
            rank[r] = saved

    cut = {}

    def solve(l, r):
        if l == r:
            kind, colour = events[l]
            if kind == "ask":
                cut[colour] = find(s - 1) != find(t - 1)
            return
        mid = (l + r) // 2
        saved = len(log)
        for i in range(l, mid + 1):
            if events[i][0] == "add" and partner[i] > r:
                unite(*ends[events[i][1]])
        solve(mid + 1, r)
        rollback(saved)
        for j in range(mid + 1, r + 1):
            if events[j][0] == "remove" and partner[j] < l:
                unite(*ends[events[j][1]])
        solve(l, mid)
        rollback(saved)

    if events:
        solve(0, len(events) - 1)
    return [c for c in range(1, k + 1) if not cut[c]]


def layer_list(n, k, edges, s, t):
    """None when t is unreachable (the lone line "0"), else the colours no
    step between breadth-first layers marks."""
    adjacency = [[] for _ in range(n)]
    for u, v, c in edges:
        adjacency[u - 1].append((v - 1, c))
        adjacency[v - 1].append((u - 1, c))
    s, t = s - 1, t - 1
    distance = [None] * n
    distance[s] = 0
    frontier = [s]
    while frontier:
        nxt = []
        for x in frontier:
            for y, _ in adjacency[x]:
                if distance[y] is None:
                    distance[y] = distance[x] + 1
                    nxt.append(y)
        frontier = nxt
    if distance[t] is None:
        return None
    d = distance[t]
    marked = set()
    for q in range(d):
        layer = [x for x in range(n) if distance[x] == q]
        colours = set()
        for x in layer:
            for y, c in adjacency[x]:
                if distance[y] == q + 1 and (q + 1 < d or y == t):
                    colours.add(c)
        if len(colours) == 1:
            marked |= colours
    return [c for c in range(1, k + 1) if c not in marked]


def expected_output(solver, n, k, edges, s, t):
    if solver in ("cutcolor_dac", "cutcolor_brute"):
        return blank_terminated(exact_list(n, k, edges, s, t))
    if solver == "cutcolor_dac_pc":
        return blank_terminated(compressed_dac_list(n, k, edges, s, t))
    if solver == "cutcolor_segtree":
        return joined(toggled_list(n, k, edges, s, t))
    listed = layer_list(n, k, edges, s, t)
    return b"0\n" if listed is None else blank_terminated(listed)


def random_graph(rng, max_n, max_m, max_k, simple=False):
    """A coloured multigraph with self-loops, colour 0, colours above k,
    s = t now and then, and often an unreachable t; `simple` keeps every
    vertex pair to one edge."""
    n = rng.randint(1, max_n)
    k = rng.randint(0, max_k)
    m = rng.randint(0, max_m)
    edges = []
    used = set()
    for _ in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        if simple:
            key = (min(u, v), max(u, v))
            if key in used:
                continue
            used.add(key)
        colour = rng.choice([0, 0, rng.randint(1, max(k, 1)), rng.randint(1, max(k, 1)), k + rng.randint(1, 3)])
        edges.append((u, v, colour))
    s = rng.randint(1, n)
    t = s if rng.random() < 0.1 else rng.randint(1, n)
    return n, k, edges, s, t
