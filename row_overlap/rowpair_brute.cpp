// Compares every value of one row with every value of the other, for every
// pair of rows: m*m comparisons per pair.
#include "platform.h"
#include "row_table.h"

namespace {

int32_t count_equal_pairs(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  int32_t equal = 0;
  for (int32_t x : a)
    for (int32_t y : b) equal += x == y;
  return equal;
}

void solve_brute() {
  answer = 0;
  for (int32_t a = 0; a < table.n; ++a)
    for (int32_t b = a + 1; b < table.n; ++b) {
      int32_t c = count_equal_pairs(table.rows[a], table.rows[b]) + 1;
      if (c > answer) answer = c;
    }
}

}  // namespace

int program_main(int, char**) {
  return drive(read_rows, solve_brute);
}
