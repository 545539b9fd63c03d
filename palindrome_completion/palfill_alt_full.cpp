// Range-table solver over the full n x n table of 32-bit cells.
#include <cstdint>
#include <vector>

#include "platform.h"
#include "range_table.h"

namespace {

// cost[l][r]: fewest insertions that make S[l..r] a palindrome; cells with
// l >= r stay 0 (a single letter, or the empty range).
std::vector<std::vector<int32_t>> cost;

}  // namespace

void FillTable() {
  cost.assign(n, std::vector<int32_t>(n, 0));
  for (int32_t r = 1; r < n; ++r) {
    for (int32_t l = r - 1; l >= 0; --l) {
      cost[l][r] = RangeCost(S[l] == S[r], cost[l][r - 1], cost[l + 1][r], cost[l + 1][r - 1]);
    }
  }
}

int32_t WordCost() {
  return cost[0][n - 1];
}

void ServeRightEnd(int32_t) {}

int32_t CostAt(int32_t l, int32_t r) {
  return cost[l][r];
}

int program_main(int, char**) {
  return RunRangeTableDriver(MAX_FULL_TABLE_WORD_LENGTH, "its full table of 4*n*n bytes allows");
}
