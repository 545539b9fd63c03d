// Centre search, merge and alignment in sixteen-bit cells, with one direction
// bit per cell of the alignment table in place of the parents: about n^2 / 32
// bytes of bits behind the centre search. Words of up to MAX_WORD_LENGTH16
// letters, so that every index fits an int16_t.
#include "alignment.h"
#include "drivers.h"
#include "palindrome.h"

namespace {

constexpr std::size_t WORD_BITS = 32;

}  // namespace

void Align(const std::string& A, const std::string& B, std::vector<int16_t>& pos_a,
           std::vector<int16_t>& pos_b) {
  const std::size_t la = A.size(), lb = B.size();
  const std::size_t words_per_row = (lb + WORD_BITS) / WORD_BITS;
  // Bit (i, j) set: cell (i, j) took its value from the left (left >= up).
  std::vector<uint32_t> direction((la + 1) * words_per_row, 0);
  std::vector<int16_t> prev(lb + 1, 0), cur(lb + 1, 0);
  for (std::size_t i = 1; i <= la; ++i) {
    const char a = A[i - 1];
    uint32_t* bits = &direction[i * words_per_row];
    for (std::size_t j = 1; j <= lb; ++j) {
      const int16_t up = prev[j], left = cur[j - 1];
      if (left < up) {
        cur[j] = up;
      } else {
        cur[j] = left;
        bits[j / WORD_BITS] |= uint32_t{1} << (j % WORD_BITS);
      }
      if (a == B[j - 1] && prev[j - 1] >= cur[j]) cur[j] = static_cast<int16_t>(prev[j - 1] + 1);
    }
    if (i < la) prev.swap(cur);
  }

  // Equal letters always go diagonally, which keeps the walk on a longest
  // common subsequence whatever the bit says.
  int32_t K = la == 0 ? 0 : cur[lb];
  std::size_t i = la, j = lb;
  while (K > 0) {
    if (A[i - 1] == B[j - 1]) {
      pos_a.push_back(static_cast<int16_t>(i - 1));
      pos_b.push_back(static_cast<int16_t>(j - 1));
      --i, --j, --K;
    } else if (direction[i * words_per_row + j / WORD_BITS] >> (j % WORD_BITS) & 1u) {
      --j;
    } else {
      --i;
    }
  }
  std::reverse(pos_a.begin(), pos_a.end());
  std::reverse(pos_b.begin(), pos_b.end());
}

std::string BuildSupersequence(const std::string& A, const std::string& B) {
  std::vector<int16_t> pos_a, pos_b;
  Align(A, B, pos_a, pos_b);
  return MergeAlong(A, B, pos_a, pos_b);
}

std::string MakePalindrom(const std::string& S) {
  if (S.size() > static_cast<std::size_t>(MAX_WORD_LENGTH16)) {
    platform::fatal("a word of %zu letters is longer than the %d letters this solver holds", S.size(),
                    MAX_WORD_LENGTH16);
  }
  return CentreSearch<int16_t>(S, BuildSupersequence);
}

int program_main(int, char**) {
  return RunPlainDriver();
}
