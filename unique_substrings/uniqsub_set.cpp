// Shortest unique substrings by ascending lengths, the windows of the other
// lines of each length kept in an ordered set.
#include <set>
#include <string>

#include "line_set.h"
#include "platform.h"
#include "window_set_search.h"

int program_main(int, char**) {
  return answer_each_line(shortest_unique<std::set<std::string>>);
}
