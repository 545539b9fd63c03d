// Largest sum of second numbers over a choice of items in which every chosen
// item, chosen as the t-th, has (first prefix sum) > (third prefix sum) + t,
// both prefix sums running over all items up to and including it.
//
// best_sum (i, j): best value of a choice among the first i items with exactly
// j of them chosen, or -1 when none has been reached. A choice whose value
// falls below zero is never extended: dropping its items only makes later
// tests easier and the value larger. Time O(n^2).

#include <cstdint>
#include <iostream>

#include "platform.h"
#include "selection.h"

namespace {

int64_t prefix_first[MAX_ITEMS];
int64_t item_value[MAX_ITEMS];
int64_t prefix_third[MAX_ITEMS];
int64_t best_sum[MAX_ITEMS][MAX_ITEMS];

int64_t read_number(const char* what, int32_t index) {
  int64_t value;
  if (!(std::cin >> value))
    platform::fatal("%s number of item %d missing or not a signed 64-bit integer", what, index + 1);
  return value;
}

void read_prefix_sums(int64_t* prefix, int32_t n, const char* what) {
  int64_t sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (__builtin_add_overflow(sum, read_number(what, i), &sum))
      platform::fatal("prefix sum of the %s numbers leaves the signed 64-bit range at item %d", what, i + 1);
    prefix[i] = sum;
  }
}

void read_items(int32_t n) {
  read_prefix_sums(prefix_first, n, "first");
  for (int32_t i = 0; i < n; ++i) item_value[i] = read_number("second", i);
  read_prefix_sums(prefix_third, n, "third");
}

int64_t best_choice(int32_t n) {
  for (int32_t r = 0; r <= n; ++r)
    for (int32_t c = 0; c <= n; ++c) best_sum[r][c] = -1;
  best_sum[0][0] = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int64_t* row = best_sum[i];
    int64_t* next = best_sum[i + 1];
    for (int32_t j = 0; j <= i; ++j) {
      const int64_t v = row[j];
      if (v < 0) continue;
      int64_t bound;
      if (__builtin_add_overflow(prefix_third[i], int64_t{j} + 1, &bound))
        platform::fatal("third prefix sum plus %d leaves the signed 64-bit range at item %d", j + 1, i + 1);
      if (prefix_first[i] > bound) {
        int64_t taken;
        if (__builtin_add_overflow(v, item_value[i], &taken))
          platform::fatal("sum of chosen second numbers leaves the signed 64-bit range at item %d", i + 1);
        if (taken > next[j + 1]) next[j + 1] = taken;
      }
      if (v > next[j]) next[j] = v;
    }
  }
  int64_t answer = 0;
  for (int32_t j = 0; j <= n; ++j)
    if (best_sum[n][j] > answer) answer = best_sum[n][j];
  return answer;
}

}  // namespace

int program_main(int, char**) {
  int32_t n;
  if (!(std::cin >> n)) platform::fatal("item count missing or not a signed 32-bit integer");
  if (n > MAX_ITEMS - 1) platform::fatal("%d items exceed the capacity of %d", n, MAX_ITEMS - 1);
  if (n < 0) {
    std::cout << 0 << std::endl;
    return 0;
  }
  read_items(n);
  std::cout << best_choice(n) << std::endl;
  return 0;
}
