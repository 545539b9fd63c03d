"""Palindrome solvers over the centre search, and the test-word generators."""

import benchlib


def word_input(length, alphabet, seed):
    return lambda: benchlib.random_word(length, alphabet, seed) + b"\n"


def centre_search_cells(n):
    # Both phases of the centre search step over every (index, later column) pair.
    return n * (n - 1)


def cases(ctx):
    benches = []
    for length in (5000, 20000):
        for alphabet in (2, 26):
            benches.append(benchlib.Bench("palfill_ref", f"{length} letters over {alphabet}",
                                          word_input(length, alphabet, length + alphabet),
                                          f"word {length} {alphabet}", work=centre_search_cells(length),
                                          unit="cells"))
    for name in ("palfill_gen_word", "palfill_gen_pal"):
        benches.append(benchlib.Bench(name, "10,000,000 letters over 26", lambda: b"", "no input",
                                      args=(10000000, 26, 1), work=10000000, unit="letters"))
    return benches
