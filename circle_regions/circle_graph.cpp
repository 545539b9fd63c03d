/*
 * Stores the links between circles and marks a whole component by depth-first search.
 */
#include "circle_graph.h"

void link_circles(int32_t a, int32_t b) {
  circle_links[a].push_back(b);
  circle_links[b].push_back(a);
}

void mark_component(int32_t v) {
  if (circle_seen[v] == 1) return;
  circle_seen[v] = 1;
  for (const int32_t next : circle_links[v]) mark_component(next);
}
