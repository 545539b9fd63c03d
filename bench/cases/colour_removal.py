"""Colour-removal solvers on random coloured multigraphs."""

import random

import benchlib

PROBLEM = benchlib.Problem(2, "Colour-removal connectivity",
                           "n vertices, m edges, k colours, C coloured edges, E = m + 2C + k events", {
    "cutcolor_dac": ("E log E · log n", "n + E"),
    "cutcolor_brute": ("k·(n + m)", "n + m"),
    "cutcolor_dac_pc": ("E log E · log n", "n + E"),
    "cutcolor_segtree": ("E log E · log n", "n + E log E"),
    "cutcolor_layers": ("n + m", "n + m"),
})

DAC_EVENT_CAPACITY = 1000100


def coloured_graph(n, m, k, coloured, seed):
    """`coloured` edges draw a colour from 1..k, the rest colour 0; s and t
    are two vertices of many edges (most likely in the large component)."""
    rng = random.Random(seed)
    lines = [f"{n} {m} {k}"]
    degree = [0] * (n + 1)
    for j in range(m):
        u, v = rng.randint(1, n), rng.randint(1, n)
        degree[u] += 1
        degree[v] += 1
        colour = rng.randint(1, k) if j < coloured else 0
        lines.append(f"{u} {v} {colour}")
    s = max(range(1, n + 1), key=lambda x: degree[x])
    t = max(range(1, n // 2 + 1), key=lambda x: (degree[x], x != s))
    lines.append(f"{s} {t}")
    return ("\n".join(lines) + "\n").encode()


def path_graph(n, k):
    return (f"{n} {n - 1} {k}\n" + "".join(f"{i} {i + 1} 0\n" for i in range(1, n)) + f"1 {n}\n").encode()


def cases(ctx):
    benches = []

    def graph(name, n, m, k, coloured, work, unit):
        key = f"colour-graph {n} {m} {k} {coloured} 1"
        label = f"n=m={n}" if n == m else f"n={n} m={m}"
        label += f" k={k} C={coloured}"
        benches.append(benchlib.Bench(name, label, lambda: coloured_graph(n, m, k, coloured, 1), key, work=work,
                                      unit=unit))

    # Within the event capacity: m + 2C + k events.
    for n, m, k, coloured in [(10**6, 10**6, 50, 25), (10**6, 6 * 10**5, 10**5, 15 * 10**4)]:
        events = m + 2 * coloured + k
        assert events <= DAC_EVENT_CAPACITY
        for name in ("cutcolor_dac", "cutcolor_dac_pc"):
            graph(name, n, m, k, coloured, events, "events")
        graph("cutcolor_segtree", n, m, k, coloured, 2 * m + 2 * coloured + k, "events")
    full = (10**6, 10**6, 10**5, 10**6)
    # 2.1e6 events: refused by the divide-and-conquer solvers (status 1).
    for name in ("cutcolor_dac", "cutcolor_dac_pc"):
        graph(name, *full, None, "")
    graph("cutcolor_segtree", *full, 2 * full[1] + 2 * full[3] + full[2], "events")
    graph("cutcolor_layers", *full, 2 * full[1], "entries")
    graph("cutcolor_brute", 2 * 10**5, 2 * 10**5, 1000, 2 * 10**5, 1000 * 4 * 10**5, "entries")
    benches.append(benchlib.Bench("cutcolor_brute", "path n=10^6 k=10", lambda: path_graph(10**6, 10),
                                  "colour-path 1000000 10", work=10 * 2 * 10**6, unit="entries"))
    return benches
