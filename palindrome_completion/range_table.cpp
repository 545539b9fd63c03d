/*
 * Prints the fewest insertions that make the input word a palindrome, then one such palindrome.
 * The driver sets the shared S and n before it fills the cost table. The printer then compares
 * each range's cost with those of its inner ranges and writes the outer letters around the
 * recursive call.
 */
#include "range_table.h"

#include <iostream>

#include "platform.h"
#include "word_io.h"

std::string S;
int32_t n = 0;

namespace {

void PutLetter(char letter) {
  std::cout.put(letter);
}

}  // namespace

void PrintPalindrom(int32_t l, int32_t r) {
  ServeRightEnd(r);
  const int32_t here = CostAt(l, r);
  if (here == 0) {
    for (int32_t i = l; i <= r; ++i) PutLetter(S[i]);
    return;
  }
  // Equal neighbours cost 0, so when the ends are equal here the inside is not empty.
  if (S[l] == S[r] && here == CostAt(l + 1, r - 1)) {
    PutLetter(S[l]);
    PrintPalindrom(l + 1, r - 1);
    PutLetter(S[r]);
    return;
  }
  // For "ab" the cost 1 equals CostAt(1, 1) + 1, so this branch prints "aba".
  if (here == CostAt(l + 1, r) + 1) {
    PutLetter(S[l]);
    PrintPalindrom(l + 1, r);
    PutLetter(S[l]);
    return;
  }
  if (here == CostAt(l, r - 1) + 1) {
    PutLetter(S[r]);
    PrintPalindrom(l, r - 1);
    PutLetter(S[r]);
    return;
  }
  CHECK(false);
}

int RunRangeTableDriver(int32_t max_length, const char* limit_reason) {
  S = ReadWord();
  if (S.size() > static_cast<std::size_t>(max_length)) {
    platform::fatal("word of %zu letters is longer than the %d letters %s", S.size(), max_length,
                    limit_reason);
  }
  n = static_cast<int32_t>(S.size());
  if (n == 0) {
    std::cout << 0 << std::endl;
    std::cout << std::endl;
    return 0;
  }
  FillTable();
  std::cout << WordCost() << std::endl;
  PrintPalindrom(0, n - 1);
  std::cout << std::endl;
  return 0;
}
