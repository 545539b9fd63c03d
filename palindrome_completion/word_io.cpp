/*
 * Reads the solvers' input word and writes their two-line answer through the C++ standard streams.
 */
#include "word_io.h"

#include <cstdint>
#include <iostream>

std::string ReadWord() {
  std::string word;
  std::cin >> word;
  return word;
}

void PrintAnswer(const std::string& S, const std::string& ans) {
  const auto count = static_cast<int32_t>(ans.size() - S.size());
  std::cout << count << std::endl;
  std::cout << ans << std::endl;
}
