import benchlib

PROBLEM = benchlib.Problem(8, "Range pair counting", "x in A..B, y in C..D", {
    "pairsum_double": ("(B − A + 1)·(D − C + 1)", "constant"),
    "pairsum_single": ("B − A + 1", "constant"),
    "pairsum_const": ("constant", "constant"),
})
WIDE = 150000


def pair_text(*values):
    return (" ".join(map(str, values)) + "\n").encode()


def cases(ctx):
    side = 36000
    span = 1_500_000_000
    return [
        benchlib.Bench("pairsum_double", f"{side} x {side} pairs", lambda: pair_text(side, 1, side, 1, side),
                       f"pairsum-double-{side}", work=side * side, unit="pairs"),
        benchlib.Bench("pairsum_double", f"{WIDE} x {WIDE} pairs", lambda: pair_text(WIDE, 1, WIDE, 1, WIDE),
                       f"pairsum-double-{WIDE}", work=WIDE * WIDE, unit="pairs",
                       slow="It visits every (x, y) of the two ranges, counted or not."),
        benchlib.Bench("pairsum_single", f"{span} values of x", lambda: pair_text(0, -span // 2, span - span // 2 - 1,
                                                                                 -(2**31), 2**31 - 1),
                       f"pairsum-single-{span}", work=span, unit="values"),
        benchlib.Bench("pairsum_const", "64-bit ranges of 2^62", lambda: pair_text(2**62, 0, 2**62, 0, 2**62),
                       "pairsum-const-2^62"),
    ]
