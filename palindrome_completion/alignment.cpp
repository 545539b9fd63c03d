/*
 * Merges two strings along the matches found by the linked Align.
 */
#include "alignment.h"

std::string BuildSupersequence(const std::string& A, const std::string& B) {
  std::vector<int32_t> pos_a, pos_b;
  Align(A, B, pos_a, pos_b);
  return MergeAlong(A, B, pos_a, pos_b);
}
