/*
 * Does exact 128-bit arithmetic on four 32-bit limbs, lowest first, beside a Euclidean gcd.
 * Comparison and subtraction work on full products from wide_multiply, so high bits are not lost
 * beforehand.
 */
#include "wide_arith.h"

namespace {

constexpr uint64_t LOW32 = 0xffffffffu;

// Adds `value` into the limbs from `first` upwards, carrying.
void add_at(Wide128& w, int first, uint64_t value) {
  uint64_t carry = value;
  for (int i = first; i < 4 && carry != 0; ++i) {
    // Adds only the low 32 bits of the carry, so the sum fits in 64 bits; the rest moves up a
    // limb.
    const uint64_t sum = static_cast<uint64_t>(w.limb[i]) + (carry & LOW32);
    w.limb[i] = static_cast<uint32_t>(sum);
    carry = (carry >> 32) + (sum >> 32);
  }
}

}  // namespace

uint64_t gcd_u64(uint64_t a, uint64_t b) {
  while (b != 0) {
    const uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

Wide128 wide_multiply(uint64_t x, uint64_t y) {
  const uint64_t x0 = x & LOW32, x1 = x >> 32;
  const uint64_t y0 = y & LOW32, y1 = y >> 32;
  Wide128 w{{0, 0, 0, 0}};
  add_at(w, 0, x0 * y0);
  add_at(w, 1, x0 * y1);
  add_at(w, 1, x1 * y0);
  add_at(w, 2, x1 * y1);
  return w;
}

bool wide_less(const Wide128& p, const Wide128& q) {
  for (int i = 3; i >= 0; --i) {
    if (p.limb[i] != q.limb[i]) return p.limb[i] < q.limb[i];
  }
  return false;
}

uint64_t square_minus_product(uint64_t x, uint64_t y, uint64_t z) {
  const Wide128 p = wide_multiply(x, x);
  const Wide128 q = wide_multiply(y, z);
  uint32_t diff[4];
  uint64_t borrow = 0;
  for (int i = 0; i < 4; ++i) {
    const uint64_t subtrahend = static_cast<uint64_t>(q.limb[i]) + borrow;
    diff[i] = static_cast<uint32_t>(static_cast<uint64_t>(p.limb[i]) - subtrahend);
    borrow = static_cast<uint64_t>(p.limb[i]) < subtrahend ? 1 : 0;
  }
  // Only the low 64 bits are returned, so a negative difference wraps: 2*2 - 4*2 gives 2^64 - 4.
  return (static_cast<uint64_t>(diff[1]) << 32) | diff[0];
}
