// Marks that need no clearing between pairs of rows: a value is marked for
// the current pair exactly when its mark equals the current stamp. Stamps
// start at 1 and marks at 0, so nothing is marked before the first pair.
// When the stamps run out the marks are cleared once and the stamps start
// over, so a mark set long ago can never pass for a current one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

struct StampMarks {
  std::vector<int32_t> mark;
  int32_t stamp = 0;
  int32_t last_stamp;

  explicit StampMarks(int32_t values, int32_t last = std::numeric_limits<int32_t>::max())
      : mark(values, 0), last_stamp(last) {}

  void next_stamp() {
    if (stamp == last_stamp) {
      std::fill(mark.begin(), mark.end(), 0);
      stamp = 0;
    }
    ++stamp;
  }

  // Takes a fresh stamp, marks the values of row a and returns how many
  // values of row b are marked.
  int32_t count_marked(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    next_stamp();
    for (int32_t v : a) mark[v] = stamp;
    int32_t marked = 0;
    for (int32_t w : b) marked += mark[w] == stamp;
    return marked;
  }
};
