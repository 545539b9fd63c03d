// Shortest unique substrings by ascending lengths, by direct comparison: each
// window of a line is compared with every window of the same length of the
// other lines, one by one; the first length with a window that matches none
// gives the answer. Nothing is stored beyond the candidate and one window.
#include <string>
#include <vector>

#include "line_set.h"
#include "platform.h"

namespace {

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
  return answer_each_line(shortest_unique);
}
