// Range-table solver over the packed upper triangle of 16-bit cells.
//
// Row l of the triangle holds the cells (l, r) for r = l + 1 .. n - 1 in
// ascending r, rows in ascending l, so row l starts after the n - 1, n - 2,
// ..., n - l cells of the rows before it. One shared zero cell stands for
// the diagonal and every empty range.
#include <cstdint>
#include <vector>

#include "platform.h"
#include "range_table.h"

namespace {

// Every index of the triangle, and n * (n - 1), fit signed 32-bit arithmetic.
static_assert(int64_t{MAX_COST16_WORD_LENGTH} * (MAX_COST16_WORD_LENGTH - 1) <= INT32_MAX);

std::vector<int16_t> cost;
const int16_t zero_cell = 0;

// The sum of the integers a to b.
int32_t RangeSum(int32_t a, int32_t b) {
  return b * (b + 1) / 2 - a * (a - 1) / 2;
}

int32_t CellIndex(int32_t l, int32_t r) {
  return RangeSum(n - l, n - 1) + (r - l - 1);
}

const int16_t& CellOf(int32_t l, int32_t r) {
  return r - l <= 0 ? zero_cell : cost[CellIndex(l, r)];
}

}  // namespace

void FillTable() {
  cost.assign(n * (n - 1) / 2, 0);
  for (int32_t r = 1; r < n; ++r) {
    for (int32_t l = r - 1; l >= 0; --l) {
      cost[CellIndex(l, r)] = static_cast<int16_t>(
          RangeCost(S[l] == S[r], CellOf(l, r - 1), CellOf(l + 1, r), CellOf(l + 1, r - 1)));
    }
  }
}

int32_t WordCost() {
  return CellOf(0, n - 1);
}

void ServeRightEnd(int32_t) {}

int32_t CostAt(int32_t l, int32_t r) {
  return CellOf(l, r);
}

int program_main(int, char**) {
  return RunRangeTableDriver(MAX_COST16_WORD_LENGTH, "its 16-bit cost cells hold");
}
