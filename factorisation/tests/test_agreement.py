"""The four factorisers on generated N, against factorisations known by
construction and against each other."""

import math

import progtest
from factor_util import MASK64, SIEVE_LIMIT, answer, is_prime, parse, random_prime, rng, run_all

LIMIT_SAME = 1 << 38


def prime_factors(m):
    """Ascending prime factors of m < 2^40 by trial division."""
    found, d = [], 2
    while d * d <= m:
        while m % d == 0:
            found.append(d)
            m //= d
        d += 1 if d == 2 else 2
    if m > 1:
        found.append(m)
    return found


def sieve_answer(primes):
    small = [p for p in primes if p <= SIEVE_LIMIT]
    rest = math.prod(p for p in primes if p > SIEVE_LIMIT)
    return small + ([rest] if rest > 1 else [])


def trial_cost(primes):
    """Divisions trial division makes before it stops."""
    if len(primes) == 1:
        return math.isqrt(primes[0])
    return max(primes[-2], math.isqrt(primes[-1]))


def small_values(seed):
    """M below 2^38, with the shapes that reach Lehman's step."""
    r = rng(seed)
    values = [r.randrange(2, LIMIT_SAME) for _ in range(12)]
    for _ in range(10):
        p = random_prime(r, 1 << 16, 1 << 19)
        values.append(p * random_prime(r, p, min(1 << 19, LIMIT_SAME // p)))
    values += [random_prime(r, 1 << 16, 1 << 19) ** 2 for _ in range(3)]
    values += [random_prime(r, LIMIT_SAME - (1 << 20), LIMIT_SAME) for _ in range(3)]
    values += [r.choice((2, 6, 30, 97)) * random_prime(r, 1 << 13, 1 << 14) * random_prime(r, 1 << 17, 1 << 18)
               for _ in range(5)]
    p = random_prime(r, (1 << 19) - 4000, 1 << 19)
    values += [p * random_prime(r, p, LIMIT_SAME // p)]
    return sorted(set(values))


def large_values(seed):
    """(M, its ascending prime factors) at and above 2^38."""
    r = rng(seed)
    cases = []

    def add(*primes):
        m = math.prod(primes)
        assert m <= MASK64 and all(is_prime(p) for p in primes)
        cases.append((m, sorted(primes)))

    for _ in range(5):  # two primes near 2^32
        p = random_prime(r, (1 << 32) - (1 << 22), 1 << 32)
        add(p, random_prime(r, p, min(p + (1 << 22), MASK64 // p)))
    for _ in range(3):  # two primes of different sizes, both above the cube root
        p = random_prime(r, 1 << 22, 1 << 30)
        add(p, random_prime(r, 1 << 33, MASK64 // p))
    for _ in range(3):
        add(random_prime(r, MASK64 - (1 << 30), MASK64))
    p = random_prime(r, (1 << 32) - (1 << 20), 1 << 32)
    add(p, p)
    add(2, 3, random_prime(r, 1 << 40, 1 << 50))
    add(random_prime(r, 1 << 8, 1 << 9), random_prime(r, 1 << 26, 1 << 27), random_prime(r, 1 << 27, 1 << 28))
    q = random_prime(r, 1 << 18, 1 << 19)
    add(q, q, random_prime(r, 1 << 20, 1 << 21))
    return cases


class Agreement(progtest.TestCase):
    def test_below_2_38_all_give_the_prime_factors(self):
        values = small_values(38)
        programs = ("factor_lehman", "factor_lehman_ld", "factor_sieve", "factor_trial")
        results = run_all([(p, m + 1) for m in values for p in programs])
        for i, m in enumerate(values):
            lehman, lehman_ld, sieve, trial = results[4 * i:4 * i + 4]
            primes = prime_factors(m)
            with self.subTest(m=m):
                for res in (lehman, lehman_ld, sieve, trial):
                    self.assertEqual((0, b""), (res.status, res.stderr))
                self.assertEqual(lehman_ld.stdout, lehman.stdout, "the Lehman pair differs")
                self.assertEqual(primes, sorted(parse(lehman_ld.stdout)))
                self.assertEqual(answer(primes), trial.stdout)
                self.assertEqual(answer(sieve_answer(primes)), sieve.stdout)

    def test_large_numbers(self):
        cases = large_values(64)
        scale = 4 if progtest.SANITIZED else 1
        jobs = []
        for m, primes in cases:
            jobs += [("factor_lehman", m + 1), ("factor_lehman_ld", m + 1), ("factor_sieve", m + 1)]
            if trial_cost(primes) < (1 << 24) // scale:
                jobs.append(("factor_trial", m + 1))
        results = dict(zip(jobs, run_all(jobs)))
        for m, primes in cases:
            with self.subTest(m=m, primes=primes):
                self.assertEqual(primes, sorted(parse(results["factor_lehman_ld", m + 1].stdout)))
                self.assertEqual(answer(sieve_answer(primes)), results["factor_sieve", m + 1].stdout)
                if ("factor_trial", m + 1) in results:
                    self.assertEqual(answer(primes), results["factor_trial", m + 1].stdout)
                self.check_coarser(m, primes, parse(results["factor_lehman", m + 1].stdout))

    def check_coarser(self, m, primes, found):
        """factor_lehman may leave the last cofactor, a product of two primes, whole."""
        self.assertEqual(m, math.prod(found))
        composite = [f for f in found if not is_prime(f)]
        self.assertLessEqual(len(composite), 1, found)
        if composite:
            self.assertEqual(composite[0], found[-1])
            self.assertEqual(primes[-2] * primes[-1], composite[0])
            self.assertEqual(primes[:-2], found[:-1])


if __name__ == "__main__":
    progtest.main()
