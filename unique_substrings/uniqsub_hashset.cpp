// Shortest unique substrings by ascending lengths, the windows of the other
// lines of each length kept in a hash set.
#include <string>
#include <unordered_set>

#include "line_set.h"
#include "platform.h"
#include "window_set_search.h"

int program_main(int, char**) {
  return answer_each_line(shortest_unique<std::unordered_set<std::string>>);
}
