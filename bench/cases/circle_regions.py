"""Region counters at their capacity: 10^6 circles in each family for the
exact counters, 10^5 for rings_float (capacity 200010)."""

import random

import benchlib

PROBLEM = benchlib.Problem(6, "Concentric circle regions", "n and m circles in the two families", {
    "rings_exact": ("(n + m) log(n + m)", "n + m"),
    "rings_float": ("(n + m) log(n + m)", "n + m"),
    "rings_formula": ("(n + m) log(n + m)", "n + m"),
})


def families(each, seed, spread):
    """Two families of `each` ascending radii. spread None: radii 1..each on
    centres 1000 apart, so every circle meets about 2000 of the other family
    and all join one group; otherwise random distinct radii below `spread` on
    random centres."""
    if spread is None:
        centres, radii = ((0, 0), (1000, 0)), (range(1, each + 1), range(1, each + 1))
    else:
        rng = random.Random(seed)
        centres = tuple((rng.randint(-(1 << 29), 1 << 29), rng.randint(-(1 << 29), 1 << 29)) for _ in range(2))
        radii = tuple(sorted(rng.sample(range(1, spread), each)) for _ in range(2))
    parts = []
    for (x, y), rs in zip(centres, radii):
        parts.append(f"{x} {y} {each}\n")
        parts.append("\n".join(map(str, rs)))
        parts.append("\n")
    return "".join(parts).encode()


def cases(ctx):
    benches = []
    for name, each in (("rings_exact", 10 ** 6), ("rings_float", 10 ** 5), ("rings_formula", 10 ** 6)):
        for label, seed, spread in (("dense meetings", 0, None), ("random, values < 2^31", 1, 1 << 31)):
            benches.append(benchlib.Bench(name, f"n=m={each}, {label}",
                                          lambda e=each, s=seed, sp=spread: families(e, s, sp),
                                          f"rings-{each}-{seed}-{spread}", work=2 * each, unit="circles"))
    return benches
