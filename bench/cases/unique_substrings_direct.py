"""Shortest unique substrings: the direct and the hashed line-set solvers on
random letter lines (lengths uniform in 1 .. 2·mean - 1)."""

import random

import benchlib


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
    return runs
