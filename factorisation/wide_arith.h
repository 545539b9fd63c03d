// Unsigned 64-bit helpers of the Lehman factorisers: Euclid's gcd and the
// difference x*x - y*z modulo 2^64 formed through exact 128-bit products.
#pragma once

#include <cstdint>

// An unsigned 128-bit value as four 32-bit limbs, least significant first.
struct Wide128 {
  uint32_t limb[4];
};

// gcd_u64(a, 0) = a, gcd_u64(0, b) = b, gcd_u64(0, 0) = 0.
uint64_t gcd_u64(uint64_t a, uint64_t b);

// The exact product x*y.
Wide128 wide_multiply(uint64_t x, uint64_t y);

// True when p < q.
bool wide_less(const Wide128& p, const Wide128& q);

// (x*x - y*z) modulo 2^64: exact whenever the true difference fits in 64
// bits, even when both products exceed them.
uint64_t square_minus_product(uint64_t x, uint64_t y, uint64_t z);
