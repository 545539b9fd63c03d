// The full-table aligner: every value and parent of A against B, read back
// from the bottom-right cell. (|A| + 1)(|B| + 1) cells of five bytes.
#include <algorithm>

#include "alignment.h"
#include "palindrome.h"
#include "parent_table.h"

bool AlignFits(std::size_t size_a, std::size_t size_b) {
  return size_a + 1 <= MAX_FULL_TABLE_CELLS / (size_b + 1);
}

void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b) {
  const std::size_t columns = B.size() + 1;
  // Refused before anything is allocated: a table this large would exhaust the machine.
  if (!AlignFits(A.size(), B.size())) {
    platform::fatal("aligning %zu letters against %zu needs more than the %zu table cells this solver holds",
                    A.size(), B.size(), MAX_FULL_TABLE_CELLS);
  }
  std::vector<ValueRow> value(A.size() + 1, ValueRow(columns, 0));
  std::vector<ParentRow> parent(A.size() + 1, ParentRow(columns, Parent::kNone));
  for (std::size_t i = 1; i <= A.size(); ++i)
    RowStepWithParents(A[i - 1], B, value[i - 1], value[i], parent[i]);
  WalkParents(value, parent, static_cast<int32_t>(A.size()), static_cast<int32_t>(B.size()), 0, pos_a, pos_b);
  std::reverse(pos_a.begin(), pos_a.end());
  std::reverse(pos_b.begin(), pos_b.end());
}
