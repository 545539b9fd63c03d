// One fixed-width bitset of the values 0..223 per row; every pair of rows
// costs seven word ANDs and bit counts.
#include <array>

#include "platform.h"
#include "popcount_table.h"
#include "row_table.h"

namespace {

using RowBitset = std::array<uint32_t, ROW_WORDS>;

std::vector<RowBitset> row_bits;

void solve_bitsets() {
  answer = 0;
  row_bits.assign(table.n, RowBitset{});
  if (table.n <= 0) return;
  for (int32_t r = 0; r < table.n; ++r)
    for (int32_t v : table.rows[r]) {
      require_value_in_range(v, 0, ROW_BITS - 1, r);
      row_bits[r][static_cast<uint32_t>(v) / 32] |= uint32_t{1} << (v % 32);
    }
  static const PopcountTable popcount;
  for (int32_t a = 0; a < table.n; ++a)
    for (int32_t b = a + 1; b < table.n; ++b) {
      int32_t c = popcount.common(row_bits[a].data(), row_bits[b].data(), ROW_WORDS) + 1;
      if (c > answer) answer = c;
    }
}

}  // namespace

int program_main(int, char**) {
  return drive(read_rows, solve_bitsets);
}
