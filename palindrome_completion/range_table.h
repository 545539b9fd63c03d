// The range-table palindrome solvers: for every range S[l..r] of the word
// the fewest letters to insert to make that range a palindrome, and a
// printer that walks those costs from the whole word inwards.
//
// The three solvers share the recurrence, the printer and the driver here and
// differ only in where the costs live. Each one defines the four table hooks
// declared below; the driver calls them in the order listed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

// Sixteen-bit cost cells hold every cost of a word of up to this many letters
// (a cost is at most n - 1).
constexpr int32_t MAX_COST16_WORD_LENGTH = 32768;

// The full table of 32-bit cells takes 4 * n * n bytes: 4 GiB at this length.
constexpr int32_t MAX_FULL_TABLE_WORD_LENGTH = 32768;

// The word being solved and its length, for the whole run.
extern std::string S;
extern int32_t n;

// Cost of S[l..r] from the costs of its three inner ranges: drop the right
// letter, drop the left letter, or keep both equal ends around the inside.
inline int32_t RangeCost(bool ends_equal, int32_t without_right, int32_t without_left, int32_t inside) {
  const int32_t insert_one = std::min(without_right, without_left) + 1;
  return std::min(insert_one, ends_equal ? inside : insert_one);
}

// Table hooks, defined by each solver.
// Creates and fills the table for S (n >= 1).
void FillTable();
// The count of the answer, cost of S[0..n-1].
int32_t WordCost();
// Makes the costs of right ends r and r - 1 readable (0 <= r < n); the
// printer calls it once per range, before any read of that range.
void ServeRightEnd(int32_t r);
// Cost of S[l..r], 0 <= l <= r, for a right end r' or r' - 1 where r' was
// served last.
int32_t CostAt(int32_t l, int32_t r);

// Writes one shortest palindrome holding S[l..r] as a subsequence, letter by
// letter; recurses once per letter pair it writes (depth up to r - l + 1).
void PrintPalindrom(int32_t l, int32_t r);

// Reads the word, refuses words longer than max_length before any table is
// made, fills the table and writes the count and the palindrome lines.
int RunRangeTableDriver(int32_t max_length, const char* limit_reason);
