// Shortest unique substrings by ascending lengths, by direct comparison: each
// window of a line is compared with every window of the same length of the
// other lines, one by one; the first length with a window that matches none
// gives the answer. Nothing is stored beyond the candidate and one window.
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

// Whether `t` is a window of some line other than line `i`: the other lines in
// index order, each line's windows in position order, up to the first match.
bool occurs_in_other_line(const std::vector<std::string>& lines, std::size_t i, const std::string& t) {
  std::string window;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (l == i) continue;
    for (std::size_t p = 0; p + t.size() <= lines[l].size(); ++p) {
      window.assign(lines[l], p, t.size());
      if (window == t) return true;
    }
  }
  return false;
}

// The smallest of the shortest windows of line `i` found in no other line;
// empty when there is none.
std::string shortest_unique(const std::vector<std::string>& lines, std::size_t i) {
  const std::string& s = lines[i];
  std::string answer;
  for (std::size_t len = 1; len <= s.size() && answer.empty(); ++len) {
    for (std::size_t p = 0; p + len <= s.size(); ++p) {
      std::string t = s.substr(p, len);
      if (!occurs_in_other_line(lines, i, t) && (answer.empty() || t < answer)) answer = std::move(t);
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
