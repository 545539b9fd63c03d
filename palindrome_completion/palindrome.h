// The centre search shared by the palindrome solvers: the shortest palindrome
// holding a word as a subsequence, found among the palindromes centred on a
// letter and those centred between two letters.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"

// Entries of the last-occurrence table; every byte value has its own.
constexpr int32_t CHAR_SLOTS = 300;

// Largest table of the full-table aligner (five bytes a cell, about 10 GiB):
// enough for the self-check of a word of about 32,000 letters.
constexpr std::size_t MAX_FULL_TABLE_CELLS = std::size_t{1} << 31;

// Longest word of the sixteen-bit solver: each index of the word fits an int16_t.
constexpr int32_t MAX_WORD_LENGTH16 = 32768;

// True when s reads the same from both ends (byte by byte); the empty string is one.
bool IsPalindrom(const std::string& s);

// A shortest palindrome that holds S as a subsequence, built with the
// deliverable's own `Align`.
std::string MakePalindrom(const std::string& S);

// Table slot of a letter: its byte value read unsigned, so bytes 128-255 have slots too.
inline int32_t LetterSlot(char c) {
  return static_cast<unsigned char>(c);
}

inline std::string Reversed(const std::string& s) {
  return std::string(s.rbegin(), s.rend());
}

// The palindrome centred on the letter S[h]: the merge of the two sides (the
// left one read backwards) on its right, and that merge reversed on its left.
template <typename BuildFn>
std::string PalindromAroundLetter(const std::string& S, std::size_t h, BuildFn build_supersequence) {
  const std::string T = build_supersequence(Reversed(S.substr(0, h)), S.substr(h + 1));
  std::string ans = Reversed(T);
  ans += S[h];
  ans += T;
  return ans;
}

// The palindrome without a centre letter, mirrored between S[p - 1] and S[p].
template <typename BuildFn>
std::string PalindromAroundSplit(const std::string& S, std::size_t p, BuildFn build_supersequence) {
  const std::string T = build_supersequence(Reversed(S.substr(0, p)), S.substr(p));
  return Reversed(T) + T;
}

namespace centre_search {

// One row step of the centre search: the left side gains the letter at
// index x (it is read first in the reversed left side), so for every column j
// in [from, n) the new length is the old one, or one more than the old
// length after the first occurrence k >= j of that letter. Columns between
// two occurrences share k, which keeps the inner loop free of the walk.
template <typename Cell>
void PrependLetter(const std::vector<Cell>& next_pos, int32_t x, int32_t from, const std::vector<Cell>& row,
                   std::vector<Cell>& next) {
  const auto n = static_cast<int32_t>(row.size());
  int32_t j = from;
  for (int32_t k = next_pos[x]; k != -1; k = next_pos[k]) {
    const auto gain = static_cast<Cell>(k + 1 < n ? row[k + 1] + 1 : 1);
    for (; j <= k; ++j) next[j] = std::max(row[j], gain);
  }
  for (; j < n; ++j) next[j] = row[j];
}

}  // namespace centre_search

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsign-compare"

// The centre search over cells of type Cell (indices, next occurrences and
// lengths), merging the chosen sides with build_supersequence(A, B).
// Quadratic time, linear memory.
template <typename Cell, typename BuildFn>
std::string CentreSearch(const std::string& S, BuildFn build_supersequence) {
  using centre_search::PrependLetter;
  const auto n = static_cast<int32_t>(S.size());
  if (n == 0) return std::string();

  std::array<Cell, CHAR_SLOTS> last_pos;
  last_pos.fill(-1);
  std::vector<Cell> next_pos(n, -1);
  for (int32_t j = 0; j < n; ++j) {
    const int32_t c = LetterSlot(S[j]);
    if (last_pos[c] != -1) next_pos[last_pos[c]] = static_cast<Cell>(j);
    last_pos[c] = static_cast<Cell>(j);
  }

  // Before the step for centre i, row[j] (j > i) is the longest common
  // subsequence of reverse(S[0..i)) and S[j..n).
  std::vector<Cell> row(n, 0), next(n, 0);
  int32_t min_length_odd = 2 * n + 1;
  int32_t best_centre = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t candidate = i == n - 1 ? 2 * n - 1 : 2 * (n - row[i + 1]) - 1;
    if (candidate < min_length_odd) {
      min_length_odd = candidate;
      best_centre = i;
    }
    if (i == n - 1) break;
    PrependLetter(next_pos, i, i + 1, row, next);
    std::swap(row, next);
  }

  // Before the step for split i, row[j] (j > i) is the longest common
  // subsequence of reverse(S[0..i]) and S[j..n).
  std::fill(row.begin(), row.end(), Cell{0});
  for (int32_t j = 1; j <= last_pos[LetterSlot(S[0])]; ++j) row[j] = 1;
  int32_t min_length_even = 2 * n + 1;
  int32_t best_split = -1;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t candidate = i == n - 1 ? 2 * n : 2 * (n - row[i + 1]);
    if (candidate < min_length_even) {
      min_length_even = candidate;
      best_split = i;
    }
    if (i == n - 1) break;
    PrependLetter(next_pos, i + 1, i + 2, row, next);
    std::swap(row, next);
  }

  std::string ans;
  if (min_length_odd < min_length_even) {
    ans = PalindromAroundLetter(S, best_centre, build_supersequence);
    CHECK(ans.size() == min_length_odd);
  } else {
    ans = PalindromAroundSplit(S, best_split + 1, build_supersequence);
    CHECK(ans.size() == min_length_even);
  }
  return ans;
}

#pragma GCC diagnostic pop
