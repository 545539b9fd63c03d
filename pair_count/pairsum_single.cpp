// Counts the pairs by visiting every x with y = n - x wrapped to 32 bits.

#include <cstdint>

#include "pair_count.h"

namespace {

int32_t count_pairs_single(const PairTest<int32_t>& t) {
  if (t.a > t.b) return 0;
  uint32_t count = 0;
  // The loop stops at its end value, so a range ending at the largest value
  // ends too.
  for (int32_t x = t.a;; ++x) {
    const int32_t y = wrapping_sub(t.n, x);
    count += t.c <= y && y <= t.d;
    if (x == t.b) break;
  }
  return static_cast<int32_t>(count);
}

}  // namespace

int program_main(int, char**) {
  print_count(count_pairs_single(read_pair_test<int32_t>()));
  return 0;
}
