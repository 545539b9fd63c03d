"""Number theory the factoriser tests check against, written independently
of the programs."""

import random

import progtest

PROGRAMS = ("factor_lehman", "factor_lehman_ld", "factor_sieve", "factor_trial")
SIEVE_LIMIT = 10_000_000
MASK64 = (1 << 64) - 1


def is_prime(n):
    """Deterministic Miller-Rabin for n below 3.3e24."""
    if n < 2:
        return False
    small = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41)
    for p in small:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d //= 2
        s += 1
    for a in small:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def random_prime(rng, lo, hi):
    while True:
        n = rng.randrange(lo, hi) | 1
        if is_prime(n):
            return n


def answer(factors):
    """The two output lines for a factor list in the order found."""
    values = " ".join(str((p - 1) & MASK64) for p in factors)
    return f"{len(factors)}\n{values}\n".encode()


def parse(stdout):
    count, values = stdout.decode().split("\n")[:2]
    factors = [(int(v) + 1) & MASK64 for v in values.split()]
    assert int(count) == len(factors), stdout
    return factors


def run_all(jobs):
    """Runs (program, N) jobs a few at a time; returns their Results in order."""
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(max_workers=8) as pool:
        return list(pool.map(lambda job: progtest.run(job[0], f"{job[1]}\n"), jobs))


def rng(seed):
    return random.Random(seed)
