/*
 * Builds a common-subsequence table row by row, noting which neighbour supplied each cell, then
 * retraces those choices into matched positions. The walk reads values and parents of earlier
 * rows, so both must be kept.
 */
#include "parent_table.h"

void RowStepWithParents(char a, std::string_view B, const ValueRow& prev, ValueRow& cur, ParentRow& parent) {
  cur[0] = 0;
  parent[0] = Parent::kNone;
  for (std::size_t j = 1; j <= B.size(); ++j) {
    int32_t value = cur[j - 1];
    Parent from = Parent::kLeft;
    if (prev[j] > value) {
      value = prev[j];
      from = Parent::kUp;
    }
    if (B[j - 1] == a && prev[j - 1] >= value) {
      value = prev[j - 1] + 1;
      from = Parent::kDiagonal;
    }
    cur[j] = value;
    parent[j] = from;
  }
}

int32_t WalkParents(const std::vector<ValueRow>& value, const std::vector<ParentRow>& parent, int32_t r,
                    int32_t c, int32_t first_row, std::vector<int32_t>& pos_a, std::vector<int32_t>& pos_b) {
  while (r > 0 && c > 0) {
    const Parent from = parent[r][c];
    const int32_t pr = from == Parent::kLeft ? r : r - 1;
    const int32_t pc = from == Parent::kUp ? c : c - 1;
    // Up and left steps copy the neighbour's value, so a rise of one can only be a diagonal step.
    if (value[r][c] == value[pr][pc] + 1) {
      pos_a.push_back(first_row + r - 1);
      pos_b.push_back(c - 1);
    }
    r = pr;
    c = pc;
  }
  return c;
}
