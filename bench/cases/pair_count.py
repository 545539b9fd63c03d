import benchlib


def pair_text(*values):
    return (" ".join(map(str, values)) + "\n").encode()


def cases(ctx):
    side = 36000
    span = 1_500_000_000
    return [
        benchlib.Bench("pairsum_double", f"{side} x {side} pairs", lambda: pair_text(side, 1, side, 1, side),
                       f"pairsum-double-{side}", work=side * side, unit="pairs"),
        benchlib.Bench("pairsum_single", f"{span} values of x", lambda: pair_text(0, -span // 2, span - span // 2 - 1,
                                                                                 -(2**31), 2**31 - 1),
                       f"pairsum-single-{span}", work=span, unit="values"),
        benchlib.Bench("pairsum_const", "64-bit ranges of 2^62", lambda: pair_text(2**62, 0, 2**62, 0, 2**62),
                       "pairsum-const-2^62"),
    ]
