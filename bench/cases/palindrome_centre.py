"""Palindrome solvers over the centre search, and the test-word generators."""

import benchlib

PROBLEM = benchlib.Problem(1, "Palindrome completion", "n letters in the word", {
    "palfill_ref": ("n²", "n"),
    "palfill_ckpt": ("n²", "n·√n"),
    "palfill_dac": ("n² log n", "n log n"),
    "palfill_fulltab": ("n²", "n² (value and parent tables)"),
    "palfill_bits16": ("n²", "n²/32 bytes of direction bits"),
    "palfill_greedy": ("n²", "n"),
    "palfill_brute": ("n³", "n²"),
    "palfill_gen_word": ("n (LENGTH)", "n"),
    "palfill_gen_pal": ("n (LENGTH)", "n"),
})


def word_input(length, alphabet, seed):
    return lambda: benchlib.random_word(length, alphabet, seed) + b"\n"


def centre_search_cells(n):
    # Both phases of the centre search step over every (index, later column) pair.
    return n * (n - 1)


def solver_bench(name, length, alphabet, work=None, kind="random", slow=""):
    if kind == "palindrome":
        def make():
            half = benchlib.random_word(length // 2, alphabet, length + alphabet)
            return half + half[::-1] + b"\n"
    else:
        make = word_input(length, alphabet, length + alphabet)
    return benchlib.Bench(name, f"{length} letters over {alphabet}" + (", palindrome" if kind == "palindrome" else ""),
                          make, f"{kind} word {length} {alphabet}",
                          work=centre_search_cells(length) if work is None else work, unit="cells", slow=slow)


def cases(ctx):
    benches = []
    for length in (5000, 20000):
        for alphabet in (2, 26):
            benches.append(solver_bench("palfill_ref", length, alphabet))
    for name in ("palfill_ckpt", "palfill_dac"):
        benches += [solver_bench(name, 20000, 2), solver_bench(name, 20000, 26)]
    benches += [solver_bench("palfill_bits16", 32768, 2), solver_bench("palfill_bits16", 32768, 26)]
    benches += [solver_bench("palfill_fulltab", 10000, 2), solver_bench("palfill_fulltab", 10000, 26),
                solver_bench("palfill_fulltab", 20000, 26, slow="Its full value and parent tables, and the table of "
                             "its self-check, grow with the square of the word: memory, not time, limits it.")]
    # On most long random words the greedy alignment comes out short and the
    # run stops (status 3) after the same work; a palindrome completes.
    benches += [solver_bench("palfill_greedy", 20000, 26), solver_bench("palfill_greedy", 20000, 2, kind="palindrome")]
    benches += [solver_bench("palfill_brute", n, a, work=n ** 3 // 3) for n, a in ((800, 2), (800, 26))]
    for name in ("palfill_gen_word", "palfill_gen_pal"):
        benches.append(benchlib.Bench(name, "10,000,000 letters over 26", lambda: b"", "no input",
                                      args=(10000000, 26, 1), work=10000000, unit="letters"))
    return benches
