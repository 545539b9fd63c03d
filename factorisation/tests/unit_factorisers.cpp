#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "factorisers.h"
#include "wide_arith.h"

namespace {

constexpr uint64_t TWO_32 = uint64_t{1} << 32;

TEST(WideArith, SquareMinusProductKeepsTheLowBitsExact) {
  struct Row {
    uint64_t x, y, z, want;
  };
  const Row rows[] = {
      {3, 4, 2, 1},
      {2, 4, 2, UINT64_MAX - 3},
      {TWO_32, 1, 0, 0},
      {TWO_32 + 3, 4, uint64_t{1} << 62, 3 * (uint64_t{1} << 33) + 9},
      {UINT64_MAX, UINT64_MAX, 1, 1 - UINT64_MAX},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(r.want, square_minus_product(r.x, r.y, r.z)) << r.x << " " << r.y << " " << r.z;
  }
  std::mt19937_64 rng(7);
  for (int i = 0; i < 10000; ++i) {
    const uint64_t x = rng(), y = rng() >> (rng() % 64), z = rng();
    EXPECT_EQ(x * x - y * z, square_minus_product(x, y, z));
    const unsigned __int128 product = static_cast<unsigned __int128>(x) * y;
    const Wide128 w = wide_multiply(x, y);
    for (int limb = 0; limb < 4; ++limb) {
      EXPECT_EQ(static_cast<uint32_t>(product >> (32 * limb)), w.limb[limb]);
    }
  }
}

TEST(WideArith, GcdTable) {
  EXPECT_EQ(1000033u, gcd_u64(2000066, 1000036000099));
  EXPECT_EQ(12u, gcd_u64(12, 0));
  EXPECT_EQ(12u, gcd_u64(0, 12));
  EXPECT_EQ(0u, gcd_u64(0, 0));
  EXPECT_EQ(1u, gcd_u64(UINT64_MAX, UINT64_MAX - 1));
}

TEST(Sieve, PrimesUpToTheLimit) {
  EXPECT_TRUE(sieve_primes(-5).empty());
  EXPECT_TRUE(sieve_primes(1).empty());
  EXPECT_EQ(std::vector<int32_t>({2}), sieve_primes(2));
  EXPECT_EQ(std::vector<int32_t>({2, 3, 5, 7}), sieve_primes(10));
  EXPECT_EQ(std::vector<int32_t>({2, 3, 5, 7, 11}), sieve_primes(11));
  const std::vector<int32_t> all = sieve_primes(SIEVE_LIMIT);
  EXPECT_EQ(664579u, all.size());
  EXPECT_EQ(9999991, all.back());
}

uint64_t product_of(const FactorList& factors) {
  uint64_t p = 1;
  for (const uint64_t f : factors) p *= f;
  return p;
}

// On small M every factoriser must give the prime factors (the Lehman pair in
// its own order); trial division is the reference.
TEST(Factorisers, AgreeWithTrialDivisionOnSmallNumbers) {
  std::mt19937_64 rng(11);
  std::vector<uint64_t> values;
  for (uint64_t m = 2; m < 30000; ++m) values.push_back(m);
  for (int i = 0; i < 2000; ++i) values.push_back(rng() >> (26 + rng() % 20));
  for (const uint64_t m : values) {
    const FactorList want = trial_factors(m);
    ASSERT_TRUE(std::is_sorted(want.begin(), want.end()));
    ASSERT_EQ(m <= 1 ? 1 : m, product_of(want)) << m;
    FactorList ld = lehman_factors_ld(m);
    ASSERT_EQ(ld, lehman_factors(m)) << m;
    std::sort(ld.begin(), ld.end());
    if (m > 1) {
      ASSERT_EQ(want, ld) << m;
    }
  }
}

// Primes t with a multiplier k whose double-precision start lies one below
// sqrt(4*k*t): 4*k*t sits a little above a perfect square near 2^65, and the
// rounding of k*t and of the doubled root lands on that square's root. Such a
// multiplier must be given up at once, not lowered for about 2^32 steps.
TEST(Factorisers, DoubleStartBelowTheRoot) {
  struct Row {
    uint64_t t, k;
  };
  const Row rows[] = {
      {690180583337374037, 11}, {103999813927549513, 73}, {33444874082427817, 227}, {2721990539286459179, 5}};
  for (const Row& r : rows) {
    const double product = static_cast<double>(r.k * r.t);
    const long double root = sqrtl(static_cast<long double>(product));
    const auto start = static_cast<uint64_t>(std::ceil(static_cast<double>(root + root)));
    ASSERT_LT(static_cast<unsigned __int128>(start) * start, static_cast<unsigned __int128>(4 * r.k) * r.t)
        << "the fixture must reach a start below the root";
    EXPECT_EQ(FactorList({r.t}), lehman_factors(r.t));
  }
}

TEST(Factorisers, ZeroAndOne) {
  EXPECT_EQ(FactorList({0}), lehman_factors(0));
  EXPECT_EQ(FactorList({0}), lehman_factors_ld(0));
  EXPECT_EQ(FactorList(), trial_factors(0));
  EXPECT_EQ(FactorList(), sieve_factors(0));
  for (const auto f : {lehman_factors, lehman_factors_ld, trial_factors, sieve_factors}) {
    EXPECT_EQ(FactorList(), f(1));
  }
}

}  // namespace
