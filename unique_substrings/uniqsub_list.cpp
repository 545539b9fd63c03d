// Shortest unique substrings by ascending lengths (window_set_search.h), the
// windows of the other lines of each length appended to a list, duplicates
// kept, and each of the line's own windows searched for from the front of the
// list.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "line_set.h"
#include "platform.h"
#include "window_set_search.h"

namespace {

// Every window inserted, in order and with its duplicates; a lookup scans from
// the front to the first equal one.
struct WindowList {
  std::vector<std::string> windows;

  void insert(std::string window) { windows.push_back(std::move(window)); }
  bool contains(const std::string& t) const {
    return std::find(windows.begin(), windows.end(), t) != windows.end();
  }
};

}  // namespace

int program_main(int, char**) {
  return answer_each_line(shortest_unique<WindowList>);
}
