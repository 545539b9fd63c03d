/*
 * Factorises by division, either by sieved primes or by successive integers. Both divide a factor
 * out completely before moving on, so factors come out ascending with repeats adjacent, and a
 * remainder above 1 goes last.
 */
#include <cstddef>

#include "factorisers.h"

std::vector<int32_t> sieve_primes(int32_t limit) {
  std::vector<int32_t> primes;
  if (limit < 2) return primes;
  // One bit per number 0..limit, set while the number may still be prime.
  std::vector<uint64_t> flags(static_cast<std::size_t>(limit) / 64 + 1, ~uint64_t{0});
  const auto is_set = [&](int64_t x) { return (flags[x >> 6] >> (x & 63)) & 1; };
  // 64-bit counters let a multiple step past a limit near 2^31 without overflow.
  for (int64_t p = 2; p <= limit; ++p) {
    if (!is_set(p)) continue;
    primes.push_back(static_cast<int32_t>(p));
    for (int64_t multiple = 2 * p; multiple <= limit; multiple += p) {
      flags[multiple >> 6] &= ~(uint64_t{1} << (multiple & 63));
    }
  }
  return primes;
}

FactorList sieve_factors(uint64_t m) {
  FactorList found;
  // Every prime divides 0: there is no factorisation to print.
  if (m == 0) return found;
  for (const int32_t prime : sieve_primes(SIEVE_LIMIT)) {
    const uint64_t p = static_cast<uint64_t>(prime);
    while (m % p == 0) {
      m /= p;
      found.push_back(p);
    }
  }
  if (m > 1) found.push_back(m);
  return found;
}

FactorList trial_factors(uint64_t m) {
  FactorList found;
  if (m > 3) {
    uint64_t d = 2;
    do {
      while (m % d == 0) {
        found.push_back(d);
        m /= d;
      }
      // Comparing d with m / d avoids overflow in d * d. For 12, the 2s leave 3, and 3 > 3 / 3
      // ends the loop.
      ++d;
    } while (d <= m / d);
  }
  if (m > 1) found.push_back(m);
  return found;
}
