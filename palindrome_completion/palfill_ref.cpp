// Centre search with Hirschberg's recursive halving as the aligner: linear
// memory throughout.
#include <string_view>

#include "alignment.h"
#include "drivers.h"

namespace {

using Row = std::vector<int32_t>;

// Last row of the row step of every letter of A against B.
Row LastRow(std::string_view A, std::string_view B) {
  return RowAfter(A, B, Row(B.size() + 1, 0));
}

// The leftmost column of B at which a longest common subsequence of A and B
// crosses the middle of A (the first half holds |A| / 2 letters).
int32_t FindSplit(std::string_view A, std::string_view B) {
  const std::size_t h = A.size() / 2;
  const std::size_t m = B.size();
  const Row forward = LastRow(A.substr(0, h), B);
  const std::string a_back(A.rbegin(), A.rend() - h);
  const std::string b_back(B.rbegin(), B.rend());
  const Row backward = LastRow(a_back, b_back);
  // The best crossing spells a longest common subsequence of the whole, so
  // its sum is the total length.
  int32_t total = 0;
  for (std::size_t k = 0; k <= m; ++k) total = std::max(total, forward[k] + backward[m - k]);
  std::size_t k = 0;
  while (forward[k] + backward[m - k] != total) ++k;
  return static_cast<int32_t>(k);
}

int32_t FirstMatch(std::string_view s, char letter) {
  const std::size_t at = s.find(letter);
  return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// A longest common subsequence of A and B in O(|A| + |B|) memory; depth about log2 |A|.
Alignment AlignHalves(std::string_view A, std::string_view B) {
  Alignment result;
  if (A.size() == 1) {
    const int32_t j = FirstMatch(B, A[0]);
    if (j != -1) {
      result.pos_a.push_back(0);
      result.pos_b.push_back(j);
    }
    return result;
  }
  if (A.empty() || B.empty()) return result;
  if (B.size() == 1) {
    const int32_t i = FirstMatch(A, B[0]);
    if (i != -1) {
      result.pos_a.push_back(i);
      result.pos_b.push_back(0);
    }
    return result;
  }
  const auto h = static_cast<int32_t>(A.size() / 2);
  const int32_t k = FindSplit(A, B);
  result = AlignHalves(A.substr(0, h), B.substr(0, k));
  const Alignment right = AlignHalves(A.substr(h), B.substr(k));
  for (std::size_t t = 0; t < right.pos_a.size(); ++t) {
    result.pos_a.push_back(right.pos_a[t] + h);
    result.pos_b.push_back(right.pos_b[t] + k);
  }
  return result;
}

}  // namespace

void Align(const std::string& A, const std::string& B, std::vector<int32_t>& pos_a,
           std::vector<int32_t>& pos_b) {
  Alignment result = AlignHalves(A, B);
  pos_a = std::move(result.pos_a);
  pos_b = std::move(result.pos_b);
}

int program_main(int, char**) {
  return RunPlainDriver();
}
