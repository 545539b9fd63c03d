// Bounded regions of two circle families in exact 64-bit integers.
#include <iostream>

#include "circle_graph.h"
#include "circles.h"
#include "platform.h"

// Reads both integer families, computes their squared centre distance once and prints the region
// count. The lambdas bind that distance and the radii, so the graph code handles indices only.
// Passing n to the second read bounds n + m by MAX_CIRCLES, which keeps every node number n + j
// inside the tables.
constexpr int32_t MAX_CIRCLES = 2000010;

std::vector<int32_t> circle_links[MAX_CIRCLES];
int32_t join_marks[MAX_CIRCLES];
int32_t circle_seen[MAX_CIRCLES];

int program_main(int, char**) {
  const auto first = read_family<int32_t>("first", 0, MAX_CIRCLES, RadiusOrder::Any, read_int32, read_int32);
  const int32_t n = static_cast<int32_t>(first.radii.size());
  const auto second =
      read_family<int32_t>("second", n, MAX_CIRCLES, RadiusOrder::Ascending, read_int32, read_int32);
  const int32_t m = static_cast<int32_t>(second.radii.size());
  const uint64_t d2 = squared_centre_distance(first, second);
  const int64_t regions = count_bounded_regions(
      n, m, [&](int32_t i, int32_t j) { return circle_relation(d2, first.radii[i], second.radii[j]); },
      [&](int32_t i, int32_t j) { return circles_touch(d2, first.radii[i], second.radii[j]); });
  std::cout << regions << std::endl;
  return 0;
}
