// Lehman's method: once every prime below o > M^(1/3) is divided out, the
// cofactor t is a prime or a product of two primes, and some multiplier
// k < o gives a with a*a - 4*k*t = b*b and a <= sqrt(4*k*t) + t^(1/6) /
// (4*sqrt(k)); then gcd(a + b, t) or gcd(a - b, t) splits t.
// Cost: about M^(1/3) trial divisions and M^(1/3) multipliers.
#include <cmath>

#include "factorisers.h"
#include "wide_arith.h"

namespace {

constexpr long double ONE_THIRD = 1.0L / 3.0L;
constexpr long double ONE_SIXTH = 1.0L / 6.0L;

// The first candidate a for multiplier k; s_k = sqrt(k) and s_t = sqrt(t).
using LehmanStart = uint64_t (*)(uint64_t k, uint64_t t, long double s_k, long double s_t);

uint64_t double_start(uint64_t k, uint64_t t, long double, long double) {
  const double product = static_cast<double>(k * t);
  const long double root = sqrtl(static_cast<long double>(product));
  return static_cast<uint64_t>(std::ceil(static_cast<double>(root + root)));
}

uint64_t extended_start(uint64_t, uint64_t, long double s_k, long double s_t) {
  return static_cast<uint64_t>(ceill((s_k + s_k) * s_t) + 2);
}

// The candidates expect a start at or above sqrt(4*k*t): below it,
// a*a - 4*k*t is negative and its value modulo 2^64 means nothing.
bool start_below_root(uint64_t a, uint64_t four_k, uint64_t t) {
  return wide_less(wide_multiply(a, a), wide_multiply(four_k, t));
}

// Appends the two factors of t that multiplier k finds, if any.
bool split_with_multiplier(uint64_t k, uint64_t t, uint64_t a, long double e, long double s_k,
                           FactorList& found) {
  const uint64_t four_k = 4 * k;
  if (start_below_root(a, four_k, t)) return false;
  uint64_t j = square_minus_product(a, four_k, t);
  while (j >= 2 * a - 1) {
    j -= 2 * a - 1;
    --a;
  }
  const int32_t steps = static_cast<int32_t>(ceill(e / (4 * s_k)) + 3);
  for (int32_t step = 0; step < steps; ++step) {
    const uint64_t b = static_cast<uint64_t>(roundl(sqrtl(static_cast<long double>(j))));
    if (b * b == j) {
      for (const uint64_t g : {gcd_u64(a + b, t), gcd_u64(a - b, t)}) {
        if (1 < g && g < t) {
          found.push_back(g);
          found.push_back(t / g);
          return true;
        }
      }
    }
    j += 2 * a + 1;
    ++a;
  }
  return false;
}

FactorList lehman_with_start(uint64_t m, LehmanStart start) {
  FactorList found;
  const uint64_t o = static_cast<uint64_t>(ceill(powl(static_cast<long double>(m), ONE_THIRD)) + 2);
  if (m <= 3) {
    if (m != 1) found.push_back(m);
    return found;
  }
  uint64_t t = m;
  for (uint64_t u = 2;;) {
    while (t % u == 0) {
      found.push_back(u);
      t /= u;
    }
    ++u;
    if (u * u > t) {
      if (t != 1) found.push_back(t);
      return found;
    }
    if (u >= o) break;
  }
  const long double e = powl(static_cast<long double>(t), ONE_SIXTH);
  const long double s_t = sqrtl(static_cast<long double>(t));
  for (uint64_t k = 1; k < o; ++k) {
    const long double s_k = sqrtl(static_cast<long double>(static_cast<int32_t>(k)));
    if (split_with_multiplier(k, t, start(k, t, s_k, s_t), e, s_k, found)) return found;
  }
  found.push_back(t);
  return found;
}

}  // namespace

FactorList lehman_factors(uint64_t m) {
  return lehman_with_start(m, double_start);
}

FactorList lehman_factors_ld(uint64_t m) {
  return lehman_with_start(m, extended_start);
}
