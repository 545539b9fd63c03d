/*
 * Compares mirrored bytes from both ends inwards, stopping at a mismatch.
 */
#include "palindrome.h"

bool IsPalindrom(const std::string& s) {
  // j is one past the right byte, so size 0 never underflows.
  for (std::size_t i = 0, j = s.size(); i + 1 < j; ++i, --j) {
    if (s[i] != s[j - 1]) return false;
  }
  return true;
}
