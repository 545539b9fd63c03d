"""Range-table palindrome solvers on random words of 26 letters.

Work is the n * (n - 1) / 2 cells of the range table; the checkpointed solver
computes most of them twice (once more while printing). palfill_alt_full needs
4 * n * n bytes (3.6 GB at 30,000 letters).
"""

import benchlib

PROBLEM = benchlib.Problem(1, "Palindrome completion", "n letters in the word", {
    "palfill_alt_full": ("n²", "4·n² bytes"),
    "palfill_alt_tri": ("n²", "n² bytes (16-bit triangle)"),
    "palfill_alt_ckpt": ("n², most cells twice", "n·√n"),
})

SOLVERS = ("palfill_alt_full", "palfill_alt_tri", "palfill_alt_ckpt")
LENGTHS = (10000, 30000, 32768)
FULL_TABLE_NOTE = "Its table holds a 32-bit cost for every pair of positions: 4 GiB at its largest word."


def cases(ctx):
    benches = []
    for length in LENGTHS:
        for name in SOLVERS:
            benches.append(
                benchlib.Bench(name, f"random word, {length} letters of 26", lambda n=length: benchlib.random_word(n, 26, n),
                               key=f"palindrome-ranges-{length}", work=length * (length - 1) / 2, unit="cells",
                slow=FULL_TABLE_NOTE if (name, length) == ("palfill_alt_full", 32768) else ""))
    return benches
