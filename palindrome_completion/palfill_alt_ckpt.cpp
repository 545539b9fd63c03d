// Range-table solver that keeps only every block-th row of costs.
//
// Row j holds, at entry l, the cost of S[l..j] (entries 0..j) and 0 at entry
// j + 1, the empty range. The forward pass keeps rows 0, block, 2 * block, ...
// as checkpoints; the printer recomputes the rows of one block at a time from
// the checkpoint below it. Its right ends never increase, so every row is
// recomputed at most once while printing.
// Memory: about (n / block + block) rows of n 16-bit cells, 4 * n * sqrt(n) bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform.h"
#include "range_table.h"

namespace {

using Row = std::vector<int16_t>;

int32_t block = 2;
std::vector<Row> checkpoints;
std::vector<Row> block_rows;
Row last_row;
// block_rows[i] holds row cache_lo + i; the cache serves cache_lo < r <= cache_hi.
int32_t cache_lo = -2;
int32_t cache_hi = -2;

int32_t BlockFor(int32_t length) {
  const auto root = static_cast<int32_t>(std::sqrt(static_cast<long double>(length)));
  return std::max(2, root);
}

// Writes row j into cur from row j - 1 in prev (1 <= j < n).
void FillRow(int32_t j, const Row& prev, Row& cur) {
  cur[j] = 0;
  if (j + 1 < n) cur[j + 1] = 0;
  // The costs of S[l + 1..j] and S[l + 1..j - 1] ride along in registers;
  // entry j of row j - 1 is the empty range.
  const char right = S[j];
  int32_t without_left = 0;
  int32_t inside = 0;
  for (int32_t l = j - 1; l >= 0; --l) {
    const int32_t without_right = prev[l];
    without_left = RangeCost(S[l] == right, without_right, without_left, inside);
    cur[l] = static_cast<int16_t>(without_left);
    inside = without_right;
  }
}

}  // namespace

void FillTable() {
  block = BlockFor(n);
  checkpoints.assign(n / block + 2, Row());
  Row prev(n, 0);
  Row cur(n, 0);
  checkpoints[0] = prev;
  block_rows.assign(block + 2, Row());
  for (int32_t j = 1; j < n; ++j) {
    FillRow(j, prev, cur);
    std::swap(prev, cur);
    if (j % block == 0) checkpoints[j / block] = prev;
  }
  last_row = std::move(prev);
}

int32_t WordCost() {
  return last_row[0];
}

void ServeRightEnd(int32_t r) {
  if (cache_lo < r && r <= cache_hi) return;
  cache_hi = r;
  const int32_t e = std::max(r - 1, 0) / block;
  cache_lo = e * block;
  block_rows[0] = checkpoints[e];
  for (int32_t i = cache_lo + 1; i <= cache_hi; ++i) {
    Row& row = block_rows[i - cache_lo];
    if (static_cast<int32_t>(row.size()) < n) row.assign(n, 0);
    FillRow(i, block_rows[i - 1 - cache_lo], row);
  }
}

int32_t CostAt(int32_t l, int32_t r) {
  return block_rows[r - cache_lo][l];
}

int program_main(int, char**) {
  return RunRangeTableDriver(MAX_COST16_WORD_LENGTH, "its 16-bit cost cells hold");
}
