// Alignments of two strings and the shortest common supersequence merged
// along them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The matched positions of a common subsequence of A and B: A[pos_a[t]] ==
// B[pos_b[t]] for every t, both arrays strictly ascending and of equal length.
struct Alignment {
  std::vector<int32_t> pos_a;
  std::vector<int32_t> pos_b;
};

// The deliverable's aligner: pos_a and pos_b are empty on entry and receive a
// common subsequence of A and B (a longest one for every aligner but the
// greedy one), ascending. Each deliverable links exactly one definition.
void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b);

// Whether the deliverable's `Align` holds the tables of sides of these
// lengths (defined by the aligners that the self-checking driver runs).
bool AlignFits(std::size_t size_a, std::size_t size_b);

// The shortest common supersequence of A and B along the deliverable's `Align`.
std::string BuildSupersequence(const std::string& A, const std::string& B);

// Merges A and B along the given alignment: in each gap the unmatched letters
// of A come before those of B. Positions already passed append nothing.
template <typename Position>
std::string MergeAlong(const std::string& A, const std::string& B, const std::vector<Position>& pos_a,
                       const std::vector<Position>& pos_b) {
  std::string T;
  T.reserve(A.size() + B.size());
  std::size_t i = 0, j = 0;
  for (std::size_t t = 0; t < pos_a.size(); ++t) {
    for (; static_cast<int64_t>(i) < pos_a[t]; ++i) T += A[i];
    for (; static_cast<int64_t>(j) < pos_b[t]; ++j) T += B[j];
    T += A[i];
    ++i;
    ++j;
  }
  if (i < A.size()) T.append(A, i);
  if (j < B.size()) T.append(B, j);
  return T;
}

// Row step of the longest-common-subsequence table: from row i-1 (prev) of A
// against B, fills row i (cur, |B| + 1 entries) for the letter a = A[i-1].
template <typename Cell>
void RowStep(char a, std::string_view B, const Cell* prev, Cell* cur) {
  Cell left = 0;
  cur[0] = 0;
  for (std::size_t j = 1; j <= B.size(); ++j) {
    Cell value = std::max(left, prev[j]);
    if (B[j - 1] == a && prev[j - 1] >= value) value = static_cast<Cell>(prev[j - 1] + 1);
    cur[j] = left = value;
  }
}

// The row of A's table reached from `row` (|B| + 1 entries) by the row step of
// every letter of `letters` in turn.
inline std::vector<int32_t> RowAfter(std::string_view letters, std::string_view B, std::vector<int32_t> row) {
  std::vector<int32_t> next(row.size(), 0);
  for (const char a : letters) {
    RowStep(a, B, row.data(), next.data());
    row.swap(next);
  }
  return row;
}
