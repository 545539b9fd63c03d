// Bounded regions of two circle families in extended precision, pairs
// within TOLERANCE of touching counted as touching.
#include <cmath>
#include <iostream>

#include "circle_graph.h"
#include "circles.h"
#include "platform.h"

// Reads real-valued centres and radii, takes the centre distance once and prints the region count.
// The lambdas pass that distance to the tolerance tests. The second family must come in ascending
// order for the binary searches, and both families together share the table capacity.
constexpr int32_t MAX_CIRCLES = 200010;

std::vector<int32_t> circle_links[MAX_CIRCLES];
int32_t join_marks[MAX_CIRCLES];
int32_t circle_seen[MAX_CIRCLES];

int program_main(int, char**) {
  // Without synchronisation std::cin may buffer ahead of stdio, so the counts too are read from
  // the stream and not by read_int32.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const auto first =
      read_family<long double>("first", 0, MAX_CIRCLES, RadiusOrder::Any, read_real, read_count_from_stream);
  const int32_t n = static_cast<int32_t>(first.radii.size());
  const auto second = read_family<long double>("second", n, MAX_CIRCLES, RadiusOrder::Ascending, read_real,
                                               read_count_from_stream);
  const int32_t m = static_cast<int32_t>(second.radii.size());
  const long double dx = first.x - second.x, dy = first.y - second.y;
  const long double d = sqrtl(dx * dx + dy * dy);
  const int64_t regions = count_bounded_regions(
      n, m, [&](int32_t i, int32_t j) { return circle_relation(d, first.radii[i], second.radii[j]); },
      [&](int32_t i, int32_t j) { return circles_touch(d, first.radii[i], second.radii[j]); });
  std::cout << regions << std::endl;
  return 0;
}
