/*
 * Runs the centre search with 32-bit cells, merging sides through BuildSupersequence.
 */
#include "alignment.h"
#include "palindrome.h"

std::string MakePalindrom(const std::string& S) {
  return CentreSearch<int32_t>(S, BuildSupersequence);
}
