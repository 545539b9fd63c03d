// The graph of meeting circles and the Euler count of bounded regions.
//
// Node i is first-family circle i, node n + j second-family circle j. Each
// first-family circle is linked to the first second-family circle it meets;
// consecutive second-family circles are linked when one first-family circle
// meets both. That keeps the graph at n + m - 1 links or fewer while its
// groups stay those of the meeting relation.
#pragma once

#include <cstdint>
#include <vector>

// The tables, defined by each counter with its own MAX_CIRCLES entries;
// empty or zero at start and used once per run.
extern std::vector<int32_t> circle_links[];  // adjacency lists
extern int32_t join_marks[];                 // difference counters over second-family indices
extern int32_t circle_seen[];                // 1 once mark_component has reached the node

void link_circles(int32_t a, int32_t b);

// Marks every node reachable from v. Recursive: the depth can reach n + m,
// which the program's large stack holds.
void mark_component(int32_t v);

// The first second-family index in 0..m whose relation code is above
// `code`; the codes of one first-family circle against the ascending second
// family run Apart or SecondInside, then Meeting, then FirstInside.
template <class Relation>
int32_t first_code_above(int32_t m, int32_t code, Relation relation_at) {
  int32_t lo = 0, hi = m;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (relation_at(mid) > code) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// arcs - points + groups over n first-family and m second-family circles,
// the second family ascending: the number of bounded regions, each pair that
// meets counted as a crossing unless touch(i, j) says it touches.
// relation(i, j) and touch(i, j) judge first-family circle i against
// second-family circle j. O(n log m + n + m).
template <class Relation, class Touch>
int64_t count_bounded_regions(int32_t n, int32_t m, Relation relation, Touch touch) {
  int64_t arcs = 0, points = 0;
  for (int32_t i = 0; i < n; ++i) {
    const auto relation_at = [&](int32_t j) { return static_cast<int32_t>(relation(i, j)); };
    const int32_t lo = first_code_above(m, 1, relation_at);
    const int32_t hi2 = first_code_above(m, 2, relation_at);
    if (lo >= hi2) continue;
    const int64_t run = hi2 - lo;
    join_marks[lo] += 1;
    join_marks[hi2 - 1] -= 1;
    link_circles(i, n + lo);
    arcs += 4 * run;
    points += 2 * run;
    // With distinct radii only the ends of a run can touch circle i.
    if (touch(i, lo)) {
      arcs -= 2;
      points -= 1;
    }
    if (run > 1 && touch(i, hi2 - 1)) {
      arcs -= 2;
      points -= 1;
    }
  }
  int32_t running = 0;
  for (int32_t j = 0; j + 1 < m; ++j) {
    running += join_marks[j];
    if (running != 0) link_circles(n + j, n + j + 1);
  }
  int32_t groups = 0;
  for (int32_t v = 0; v < n + m; ++v) {
    if (circle_seen[v] == 0) {
      mark_component(v);
      ++groups;
    }
  }
  return arcs - points + groups;
}
