import random

import benchlib

PROBLEM = benchlib.Problem(7, "Three-array selection", "n items", {"pickdp": ("n²", "n²")})

MAX_ITEMS = 2010


def items_text(n, seed):
    rng = random.Random(seed)
    firsts = [rng.randint(0, 3) for _ in range(n)]
    seconds = [rng.randint(-10**9, 10**9) for _ in range(n)]
    thirds = [rng.randint(0, 2) for _ in range(n)]
    lines = [str(n)] + [" ".join(map(str, column)) for column in (firsts, seconds, thirds)]
    return ("\n".join(lines) + "\n").encode()


def cases(ctx):
    n = MAX_ITEMS - 1
    return [
        benchlib.Bench("pickdp", f"n = {n} (MAX_ITEMS - 1)", lambda: items_text(n, 7), f"pickdp-{n}-7",
                       work=n * (n + 1) / 2, unit="cells"),
    ]
