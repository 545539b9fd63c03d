"""Factorisers of N - 1 on their hardest inputs."""

import benchlib

PROBLEM = benchlib.Problem(5, "Factorisation of N − 1", "M = N − 1 < 2^64", {
    "factor_lehman": ("M^(1/3)", "constant"),
    "factor_lehman_ld": ("M^(1/3)", "constant"),
    "factor_sieve": ("10⁷ (the sieve) + 664,579 divisions", "10⁷ bytes + the primes"),
    "factor_trial": ("√M at worst (M prime, or a square of a prime)", "constant"),
})

# The largest prime below 2^32; M = P * P keeps trial division going up to P.
P = 4294967291

# (label, N); each N - 1 is a product of two primes near 2^32, a prime near
# 2^64, or 2^64 - 1 and 2^64 - 2 (small factors only).
HARD = [
    ("M=p*q near 2^32, close", 18428584268135977920),   # 4292480167 * 4293225257
    ("M=p*q near 2^32, apart", 18443596229122123548),   # 4293254887 * 4295947181
    ("M=prime near 2^64", 18446744072649609990),
    ("M=2^64-1 (N=0)", 0),
    ("M=2^64-2", 18446744073709551615),
]


def cases(ctx):
    benches = []
    for label, n in HARD:
        data = f"{n}\n".encode()
        key = f"factor-{n}"
        for name in ("factor_lehman", "factor_lehman_ld"):
            benches.append(benchlib.Bench(name, label, lambda d=data: d, key))
        benches.append(benchlib.Bench("factor_sieve", label, lambda d=data: d, key, work=664579, unit="primes"))
        # Up to sqrt(M) divisions: about 2^32 on the first three inputs.
        benches.append(benchlib.Bench("factor_trial", label, lambda d=data: d, key))
    square = f"{P * P + 1}\n".encode()
    benches.append(benchlib.Bench("factor_trial", "M=p² for p=4294967291 (largest prime < 2^32)", lambda: square,
                                  f"factor-{P * P + 1}",
                                  slow="Trial division runs up to the smaller factor: about 2^32 divisions."))
    return benches
