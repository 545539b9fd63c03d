// Centre search with the checkpointed aligner: the alignment of the full
// value and parent tables, in O(sqrt|A| * |B|) memory. Rows are computed
// twice: once forwards, keeping every block-th row, and once per block with
// parents while the walk goes back through it.
#include <algorithm>
#include <cmath>

#include "alignment.h"
#include "drivers.h"
#include "parent_table.h"

namespace {

// The root of a one-letter side is 1, so it gets one-row blocks too.
constexpr double BLOCK_ROOT_MIN = 1.00001;
// Rows of the block tables beyond the spacing.
constexpr int32_t BLOCK_SPARE_ROWS = 5;

int32_t BlockSpacing(std::size_t rows) {
  const double root = std::sqrt(static_cast<double>(rows));
  return root < BLOCK_ROOT_MIN ? 1 : static_cast<int32_t>(root);
}

}  // namespace

void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b) {
  const auto rows = static_cast<int32_t>(A.size());
  const std::size_t columns = B.size() + 1;
  const int32_t block = BlockSpacing(A.size());

  // Row 0, every row numbered a multiple of block, and the last row.
  std::vector<ValueRow> checkpoints{ValueRow(columns, 0)};
  std::vector<int32_t> checkpoint_index{0};
  ValueRow prev(columns, 0), cur(columns, 0);
  for (int32_t i = 1; i <= rows; ++i) {
    RowStep(A[i - 1], B, prev.data(), cur.data());
    if (i % block == 0 || i == rows) {
      checkpoints.push_back(cur);
      checkpoint_index.push_back(i);
    }
    prev.swap(cur);
  }

  std::vector<ValueRow> block_rows(block + BLOCK_SPARE_ROWS, ValueRow(columns, 0));
  std::vector<ParentRow> parent(block + BLOCK_SPARE_ROWS, ParentRow(columns, Parent::kNone));
  auto c = static_cast<int32_t>(B.size());
  for (std::size_t t = checkpoint_index.size() - 1; t >= 1; --t) {
    const int32_t s = checkpoint_index[t - 1];
    const int32_t L = checkpoint_index[t] - s;
    block_rows[0] = checkpoints[t - 1];
    for (int32_t r = 1; r <= L; ++r)
      RowStepWithParents(A[s + r - 1], B, block_rows[r - 1], block_rows[r], parent[r]);
    c = WalkParents(block_rows, parent, L, c, s, pos_a, pos_b);
  }
  std::reverse(pos_a.begin(), pos_a.end());
  std::reverse(pos_b.begin(), pos_b.end());
}

int program_main(int, char**) {
  return RunPlainDriver();
}
