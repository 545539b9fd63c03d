// Counts the pairs by visiting every x with y = n - x wrapped to 32 bits.

#include <cstdint>

#include "pair_count.h"

namespace {

int32_t count_pairs_single(const PairTest<int32_t>& t) {
  if (t.a > t.b) return 0;
  uint32_t count = 0;
  const int32_t n = t.n, c = t.c, d = t.d;
  for_each_value(t.a, t.b, [&](int32_t x) {
    const int32_t y = wrapping_sub(n, x);
    count += c <= y && y <= d;
  });
  return static_cast<int32_t>(count);
}

}  // namespace

int program_main(int, char**) {
  print_count(count_pairs_single(read_pair_test<int32_t>()));
  return 0;
}
