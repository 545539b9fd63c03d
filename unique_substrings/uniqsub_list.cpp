// Shortest unique substrings by ascending lengths: for each line, the windows
// of one length of every other line are appended to a list, duplicates kept,
// and each of the line's own windows of that length is searched for from the
// front of the list; the first length with a window missing from the list
// gives the answer.
#include <algorithm>
#include <string>
#include <vector>

#include "line_set.h"
#include "platform.h"

namespace {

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
  return answer_each_line(shortest_unique);
}
