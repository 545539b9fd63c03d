// Counts the pairs by a closed formula in 64-bit arithmetic: the number of x
// from max(a, n - d) to min(b, n - c). Sums and differences wrap, so values
// whose sums leave the 64-bit range give a wrapped count.

#include <cstdint>
#include <utility>

#include "pair_count.h"

namespace {

int64_t count_pairs_const(const PairTest<int64_t>& t) {
  if (t.a > t.b || t.c > t.d) return 0;
  if (wrapping_add(t.a, t.c) > t.n || t.n > wrapping_add(t.b, t.d)) return 0;
  const int64_t offset = wrapping_sub(wrapping_sub(t.n, t.a), t.c);
  int64_t p = wrapping_sub(t.b, t.a);
  int64_t q = wrapping_sub(t.d, t.c);
  if (p > q) std::swap(p, q);
  if (offset <= p) return wrapping_add(offset, int64_t{1});
  if (offset <= q) return wrapping_add(p, int64_t{1});
  return wrapping_add(wrapping_sub(wrapping_add(p, q), offset), int64_t{1});
}

}  // namespace

int program_main(int, char**) {
  print_count(count_pairs_const(read_pair_test<int64_t>()));
  return 0;
}
