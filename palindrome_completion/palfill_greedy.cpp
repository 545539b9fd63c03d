// Centre search with a greedy aligner, checking its own answer. The aligner
// takes, for every length L, the largest start in A of a common subsequence of
// that length that its suffix rows follow, and finds those letters in B from
// the left. Nothing ties the letter for L to a place in B after the one for
// L + 1, so on some words the alignment comes out short, the merged answer is
// too long and the centre search's length check stops the run before any
// output: this solver is inexact by design.
#include "alignment.h"
#include "drivers.h"

void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b) {
  if (A.empty() || B.empty()) return;
  const auto la = static_cast<int32_t>(A.size());
  const auto lb = static_cast<int32_t>(B.size());
  const int32_t last = lb - 1;

  // Entry j of the row of l: the longest common subsequence of A[l..) and B[j..).
  std::vector<int32_t> old_row(lb, 0), new_row(lb, 0);
  std::vector<int32_t> start_of(lb, 0);
  std::vector<int32_t> best_start(lb + 1, -1);
  for (int32_t l = la - 1; l >= 0; --l) {
    const char a = A[l];
    for (int32_t j = last; j >= 0; --j) {
      if (B[j] != a) {
        if (j == last || new_row[j + 1] <= old_row[j]) {
          new_row[j] = old_row[j];
        } else {
          new_row[j] = new_row[j + 1];
          start_of[j] = start_of[j + 1];
        }
      } else if (j == last) {
        if (old_row[j] == 0) start_of[j] = l;
        new_row[j] = 1;
      } else if (old_row[j + 1] >= old_row[j]) {
        new_row[j] = old_row[j + 1] + 1;
        start_of[j] = l;
      } else {
        new_row[j] = old_row[j];
      }
      best_start[new_row[j]] = std::max(best_start[new_row[j]], start_of[j]);
    }
    old_row.swap(new_row);
  }

  const int32_t K = old_row[0];
  for (int32_t length = K; length >= 1; --length) pos_a.push_back(best_start[length]);
  int32_t m = 0;
  for (std::size_t t = 0; t < pos_a.size(); ++t) {
    while (m < lb && B[m] != A[pos_a[t]]) ++m;
    if (m == lb) {
      pos_a.resize(t);
      return;
    }
    pos_b.push_back(m++);
  }
}

// Rows of |B| entries: any sides the run holds.
bool AlignFits(std::size_t, std::size_t) {
  return true;
}

int program_main(int, char**) {
  return RunSelfCheckingDriver();
}
