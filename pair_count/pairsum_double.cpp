// Counts the pairs by visiting every (x, y): for each x the inner loop runs
// over the sum s = x + y from x + c to x + d, wrapped to 32 bits, so a pair
// whose true sum differs from n by a multiple of 2^32 counts too.

#include <cstdint>

#include "pair_count.h"

namespace {

int32_t count_pairs_double(const PairTest<int32_t>& t) {
  if (t.a > t.b) return 0;
  const uint32_t target = static_cast<uint32_t>(t.n);
  uint32_t count = 0;
  for_each_value(t.a, t.b, [&](int32_t x) {
    if (t.c > t.d) return;
    for_each_value(static_cast<uint32_t>(wrapping_add(x, t.c)), static_cast<uint32_t>(wrapping_add(x, t.d)),
                   [&](uint32_t s) { count += s == target; });
  });
  return static_cast<int32_t>(count);
}

}  // namespace

int program_main(int, char**) {
  print_count(count_pairs_double(read_pair_test<int32_t>()));
  return 0;
}
