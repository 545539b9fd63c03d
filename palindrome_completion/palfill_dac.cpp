// Centre search with a divide-and-conquer aligner over forward rows only: the
// path is rebuilt from the bottom row to the top, each one-row step needing
// two adjacent forward rows, which come from halving ranges of rows between
// two known ones. O(|A| |B| log |A|) time, O(|B| log |A|) memory.
#include <algorithm>

#include "alignment.h"
#include "drivers.h"
#include "platform.h"

namespace {

using Row = std::vector<int32_t>;

// Row `to` of A against B from row `from` (from <= to).
Row RowAt(const std::string& A, const std::string& B, int32_t from, const Row& row_from, int32_t to) {
  return RowAfter(std::string_view(A).substr(from, to - from), B, row_from);
}

// Where the path crosses row lo, given that it stands at column col of row
// lo + 1: a match at col, or at the left end of the run of equal values that
// ends at col; otherwise it comes straight down.
int32_t OneRowStep(const std::string& A, const std::string& B, int32_t lo, const Row& r0, const Row& r1,
                   int32_t c, std::vector<int32_t>& pos_a, std::vector<int32_t>& pos_b) {
  const char a = A[lo];
  if (c == 0) return 0;
  if (a == B[c - 1]) {
    pos_a.push_back(lo);
    pos_b.push_back(c - 1);
    return c - 1;
  }
  if (r1[c - 1] == r1[c]) {
    int32_t k = c - 1;
    while (k > 0 && r1[k - 1] == r1[k]) --k;
    if (k == 0) return 0;
    if (r1[k] == r0[k]) return k;
    if (a != B[k - 1]) CHECK(false);
    pos_a.push_back(lo);
    pos_b.push_back(k - 1);
    return k - 1;
  }
  if (r1[c] != r0[c]) CHECK(false);
  return c;
}

// Appends the pairs of rows hi-1 down to lo (descending) to pos_a and pos_b;
// the path stands at column col of row_hi. Returns its column in row lo.
int32_t AlignRange(const std::string& A, const std::string& B, int32_t lo, int32_t hi, const Row& row_lo,
                   const Row& row_hi, int32_t col, std::vector<int32_t>& pos_a, std::vector<int32_t>& pos_b) {
  if (hi == lo + 1) return OneRowStep(A, B, lo, row_lo, row_hi, col, pos_a, pos_b);
  const int32_t mid = lo + (hi - lo) / 2;
  const Row row_mid = RowAt(A, B, lo, row_lo, mid);
  const int32_t col_mid = AlignRange(A, B, mid, hi, row_mid, row_hi, col, pos_a, pos_b);
  return AlignRange(A, B, lo, mid, row_lo, row_mid, col_mid, pos_a, pos_b);
}

}  // namespace

void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b) {
  const auto rows = static_cast<int32_t>(A.size());
  const Row row_0(B.size() + 1, 0);
  const Row last = RowAt(A, B, 0, row_0, rows);
  // The leftmost column of the longest common subsequence's length.
  int32_t col = 0;
  for (std::size_t j = 1; j < last.size(); ++j) {
    if (last[j] > last[col]) col = static_cast<int32_t>(j);
  }
  if (rows > 0) AlignRange(A, B, 0, rows, row_0, last, col, pos_a, pos_b);
  std::reverse(pos_a.begin(), pos_a.end());
  std::reverse(pos_b.begin(), pos_b.end());
}

int program_main(int, char**) {
  return RunPlainDriver();
}
