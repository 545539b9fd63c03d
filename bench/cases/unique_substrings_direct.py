"""Shortest unique substrings: the direct and the hashed line-set solvers on
random letter lines (lengths uniform in 1 .. 2·mean - 1)."""

import random

import benchlib

PROBLEM = benchlib.Problem(
    3, "Shortest unique substrings",
    "n lines, L letters in all, ℓ the longest line; a is a line's answer length, its own length when it answers ?", {
        "uniqsub_set": ("n·L·a² log L", "L·a"),
        "uniqsub_hashset": ("n·L·a²", "L·a"),
        "uniqsub_list": ("n·ℓ·L·a²", "L·a"),
        "uniqsub_naive": ("n·ℓ·L·a²", "ℓ"),
        "uniqsub_hash64": ("L·d·log ℓ (d lengths tested a round)", "L"),
        "uniqsub_hash32": ("L·d·log ℓ (d lengths tested a round)", "L"),
    })

# Every line of this test occurs twice, so each one answers "?" only after
# every length up to its own has been tried against all the other lines.
REPEATED = (300, 40)
REPEATED_NOTE = ("Lines that answer ? are the worst case of the search by ascending lengths: every length up to the "
                 "line's own is tried against all the other lines' windows.")


def repeated_lines(count, length, seed):
    rng = random.Random(seed)
    halves = [bytes(rng.choice(b"abcdefghijklmnopqrstuvwxyz") for _ in range(length)) for _ in range(count // 2)]
    return b"%d\n" % count + b"".join(line + b"\n" for line in halves + halves)


def line_set(count, mean_length, alphabet, seed):
    rng = random.Random(seed)
    letters = bytes(range(ord("a"), ord("a") + alphabet))
    lines = [bytes(rng.choice(letters) for _ in range(rng.randint(1, 2 * mean_length - 1))) for _ in range(count)]
    return b"%d\n" % count + b"".join(line + b"\n" for line in lines)


def cases(ctx):
    runs = []
    sizes = {
        ("uniqsub_hash64", "uniqsub_hash32"): [(10000, 50, 26), (10000, 50, 4)],
        ("uniqsub_set", "uniqsub_hashset"): [(1000, 20, 26), (1000, 20, 4)],
        ("uniqsub_list", "uniqsub_naive"): [(300, 20, 26), (300, 20, 4)],
    }
    for programs, shapes in sizes.items():
        for count, mean, alphabet in shapes:
            key = f"uniqsub-lines-{count}-{mean}-{alphabet}"
            label = f"{count} lines, {count * mean} letters, {alphabet} letters"
            for name in programs:
                runs.append(benchlib.Bench(name, label, lambda c=count, m=mean, a=alphabet: line_set(c, m, a, 6),
                                           key, work=count * mean, unit="letters"))
    count, length = REPEATED
    for name in ("uniqsub_set", "uniqsub_hashset", "uniqsub_list", "uniqsub_naive"):
        runs.append(benchlib.Bench(name, f"{count} lines of {length} letters, each twice (all ?)",
                                   lambda: repeated_lines(count, length, 8), f"uniqsub-repeated-{count}-{length}",
                                   work=count * length, unit="letters", slow=REPEATED_NOTE))
    return runs
