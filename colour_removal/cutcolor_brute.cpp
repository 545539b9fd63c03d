// Exact colour-removal list from the definition: for every colour 1..k one
// depth-first search from t that skips the edges of that colour. The search
// recurses once per vertex on its path, up to n deep.
#include <vector>

#include "coloured_graph.h"
#include "platform.h"

namespace {

int32_t n, m, k;
int32_t s, t;
std::vector<std::vector<Neighbour>> adjacency;
std::vector<bool> visited;
int32_t current_colour;

// Levels of search_without_colour the program's stack holds, with a margin:
// a level takes under 50 bytes of the 256 MiB stack, and about 640 bytes of
// the 1 GiB stack of the instrumented build.
#ifdef PLATFORM_SANITIZED
constexpr int32_t MAX_SEARCH_DEPTH = 1400000;
#else
constexpr int32_t MAX_SEARCH_DEPTH = 5000000;
#endif
// Levels of the current search now running; a search that reaches s returns
// through every level at once, so only the levels that fail count down.
int32_t search_depth;

void read_test() {
  const ColouredGraph graph = read_graph_test(SPACED_FORMATS);
  n = graph.header.n;
  m = graph.header.m;
  k = graph.header.k;
  adjacency = build_adjacency(graph);
  s = graph.ends.s;
  t = graph.ends.t;
}

// True when s is reachable from x avoiding the current colour and the
// vertices already marked; marks every vertex it enters.
bool search_without_colour(int32_t x) {
  if (++search_depth > MAX_SEARCH_DEPTH)
    platform::fatal("the search from t needs more than %d levels, beyond the stack", MAX_SEARCH_DEPTH);
  visited[x] = true;
  if (x == s) return true;
  for (const Neighbour& edge : adjacency[x]) {
    if (edge.colour == current_colour || visited[edge.vertex]) continue;
    if (search_without_colour(edge.vertex)) return true;
  }
  --search_depth;
  return false;
}

}  // namespace

int program_main(int, char**) {
  read_test();
  std::vector<int32_t> listed;
  // 64-bit, so that k = 2^31 - 1 ends the loop.
  for (int64_t colour = 1; colour <= k; ++colour) {
    current_colour = static_cast<int32_t>(colour);
    visited.assign(n, false);
    search_depth = 0;
    if (search_without_colour(t)) listed.push_back(current_colour);
  }
  print_colour_list(listed);
  return 0;
}
