/*
 * Reads a counted set of lines from standard input and writes one answer line per counted line, so
 * a solver supplies just the function from a line index to its answer.
 */
#include "line_set.h"

#include <cinttypes>
#include <iostream>

#include "platform.h"

int32_t read_line_set(std::vector<std::string>& lines) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t count = 0;
  if (!(std::cin >> count)) count = 0;
  if (count < 0) platform::fatal("negative line count %" PRId32, count);
  // Consumes the line break after the count, which getline would otherwise return as an empty
  // first line; blank lines and spaces before the first text go with it.
  std::cin >> std::ws;
  std::string line;
  while (static_cast<int32_t>(lines.size()) < count && std::getline(std::cin, line)) lines.push_back(line);
  return count;
}

void write_answer(std::string_view answer) {
  std::cout << (answer.empty() ? "?" : answer) << '\n';
}

void write_missing_answers(std::size_t stored, int32_t count) {
  for (int32_t i = static_cast<int32_t>(stored); i < count; ++i) std::cout << "?\n";
}

int answer_each_line(std::string (*shortest_unique)(const std::vector<std::string>& lines, std::size_t i)) {
  std::vector<std::string> lines;
  const int32_t count = read_line_set(lines);
  write_answers(lines.size(), count, [&](std::size_t i) { return shortest_unique(lines, i); });
  return 0;
}
