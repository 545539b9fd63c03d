// Stamps the values of one row in a mark table and looks up the other row's
// values: 2*m steps per pair of rows, no clearing.
#include "platform.h"
#include "row_table.h"
#include "stamp_marks.h"

namespace {

StampMarks marks(MAX_MARKED_VALUE + 1);

void solve_marks() {
  answer = 0;
  for (int32_t r = 0; r < table.n; ++r)
    for (int32_t v : table.rows[r]) require_value_in_range(v, 0, MAX_MARKED_VALUE, r);
  for (int32_t a = 0; a < table.n; ++a)
    for (int32_t b = a + 1; b < table.n; ++b) {
      int32_t k = marks.count_marked(table.rows[a], table.rows[b]) + 1;
      if (k > answer) answer = k;
    }
}

}  // namespace

int program_main(int, char**) {
  return drive(read_rows, solve_marks);
}
