// Shortest unique substrings by ascending lengths: for each line, the windows
// of one length of every other line are appended to a list, duplicates kept,
// and each of the line's own windows of that length is searched for from the
// front of the list; the first length with a window missing from the list
// gives the answer.
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "platform.h"

namespace {

// Reads the count and then up to that many whole lines. Lines the input does
// not hold are empty; they are not stored, since an empty line holds no
// window, and the caller answers them "?". Returns the count.
int32_t read_line_set(std::vector<std::string>& lines) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t count = 0;
  if (!(std::cin >> count)) count = 0;
  if (count < 0) platform::fatal("negative line count %" PRId32, count);
  std::cin >> std::ws;
  std::string line;
  while (static_cast<int32_t>(lines.size()) < count && std::getline(std::cin, line)) lines.push_back(line);
  return count;
}

// The smallest of the shortest windows of line `i` found in no other line;
// empty when there is none.
std::string shortest_unique(const std::vector<std::string>& lines, std::size_t i) {
  const std::string& s = lines[i];
  std::string answer;
  for (std::size_t len = 1; len <= s.size() && answer.empty(); ++len) {
    std::vector<std::string> others;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      if (l == i) continue;
      for (std::size_t p = 0; p + len <= lines[l].size(); ++p) others.push_back(lines[l].substr(p, len));
    }
    for (std::size_t p = 0; p + len <= s.size(); ++p) {
      std::string t = s.substr(p, len);
      if (std::find(others.begin(), others.end(), t) == others.end() && (answer.empty() || t < answer))
        answer = std::move(t);
    }
  }
  return answer;
}

}  // namespace

int program_main(int, char**) {
  std::vector<std::string> lines;
  const int32_t count = read_line_set(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string answer = shortest_unique(lines, i);
    std::cout << (answer.empty() ? "?" : answer) << '\n';
  }
  for (int32_t i = static_cast<int32_t>(lines.size()); i < count; ++i) std::cout << "?\n";
  return 0;
}
