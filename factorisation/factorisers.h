// The factorisers of M: each returns the factors of M in the order it finds
// them and writes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "factor_list.h"

// The largest number the sieve examines.
constexpr int32_t SIEVE_LIMIT = 10000000;

// Trial division up to about M^(1/3), then Lehman's method on the cofactor.
// The start of each multiplier's candidates comes from a double-precision
// root of the 64-bit product k*t, which is inexact from k*t = 2^52 on and
// wraps from 2^64 on; such a multiplier may then miss its split, and t may
// be left whole although it is the product of two primes.
FactorList lehman_factors(uint64_t m);

// The same method with the start taken from extended-precision roots with a
// margin: always the prime factors of M (M = 0 gives the single factor 0).
FactorList lehman_factors_ld(uint64_t m);

// Every prime p with 2 <= p <= limit, ascending.
std::vector<int32_t> sieve_primes(int32_t limit);

// Division by every prime up to SIEVE_LIMIT; what is left above 1 is the
// last factor, prime or a product of primes above the limit. M = 0 gives the
// empty list.
FactorList sieve_factors(uint64_t m);

// Trial division by 2, 3, 4, ... while the divisor's square does not exceed
// what is left: the prime factors of M ascending (none for M = 0 or 1).
FactorList trial_factors(uint64_t m);
