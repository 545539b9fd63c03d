// Longest-common-subsequence rows kept with the parent of every cell, and the
// walk that reads an alignment back from them (the full-table and the
// checkpointed aligners).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Which neighbour gave a cell its value; row 0 and column 0 have none.
enum class Parent : uint8_t { kNone, kUp, kLeft, kDiagonal };

using ValueRow = std::vector<int32_t>;
using ParentRow = std::vector<Parent>;

// The row step with parents: from row i-1 (prev), fills row i (cur and its
// parents, |B| + 1 entries) for the letter a = A[i-1]. The upper neighbour
// wins only when strictly larger than the left one; the diagonal wins when the
// letters match and its value is at least that.
void RowStepWithParents(char a, std::string_view B, const ValueRow& prev, ValueRow& cur, ParentRow& parent);

// Follows the parents from cell (r, c) of the rows value[0..r] until row 0 or
// column 0, appending every diagonal step's pair (first_row + r - 1, c - 1) to
// pos_a and pos_b (descending); returns the column reached.
int32_t WalkParents(const std::vector<ValueRow>& value, const std::vector<ParentRow>& parent, int32_t r,
                    int32_t c, int32_t first_row, std::vector<int32_t>& pos_a, std::vector<int32_t>& pos_b);
