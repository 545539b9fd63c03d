import benchlib

PROBLEM = benchlib.Problem(9, "Hidden rectangle search", "an n x n grid", {
    "boxquery": ("4·⌈log₂ n⌉ queries", "constant"),
})

# The bench runs boxquery without a peer: the replies are written ahead, one
# positive number per query, 4 * ceil(log2 n) of them. The query count itself
# is measured by the peer of the tests.
N = 10**9
QUERY_BOUND = 4 * (N - 1).bit_length()


def cases(ctx):
    return [
        benchlib.Bench("boxquery", f"n = 10^9, {QUERY_BOUND} replies ahead",
                       lambda: (f"{N}\n" + "1\n" * QUERY_BOUND).encode(), f"boxquery-{N}", work=QUERY_BOUND,
                       unit="queries"),
    ]
