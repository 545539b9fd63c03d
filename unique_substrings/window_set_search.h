// Shortest unique substrings by ascending lengths over a container of
// windows: for each line, the windows of one length of every other line go
// into it, and the line's own windows of that length are looked up in it; the
// first length with a window missing from it gives the answer.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The smallest of the shortest windows of line `i` found in no other line;
// empty when there is none. WindowSet holds std::string windows, with insert
// and contains; a fresh one is filled for every length tried.
template <class WindowSet>
std::string shortest_unique(const std::vector<std::string>& lines, std::size_t i) {
  const std::string& s = lines[i];
  std::string answer;
  for (std::size_t len = 1; len <= s.size() && answer.empty(); ++len) {
    WindowSet others;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      if (l == i) continue;
      for (std::size_t p = 0; p + len <= lines[l].size(); ++p) others.insert(lines[l].substr(p, len));
    }
    for (std::size_t p = 0; p + len <= s.size(); ++p) {
      std::string t = s.substr(p, len);
      if (!others.contains(t) && (answer.empty() || t < answer)) answer = std::move(t);
    }
  }
  return answer;
}
