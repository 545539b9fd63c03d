// Compares no rows: counts every value over the whole table and prints 1 plus
// the number of values whose count equals n, that is, for rows of distinct
// values, 1 plus the number of values held by every row.
#include <map>

#include "platform.h"
#include "row_table.h"

namespace {

void tally_common_values() {
  if (table.n <= 0) {
    answer = 1;
    return;
  }
  std::map<int32_t, int32_t> count;
  for (const auto& row : table.rows)
    for (int32_t v : row) ++count[v];
  answer = 1;
  for (const auto& [value, c] : count) answer += c == table.n;
}

}  // namespace

int program_main(int, char**) {
  return drive(read_rows, tally_common_values);
}
