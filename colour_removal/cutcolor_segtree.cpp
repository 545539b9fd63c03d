// Colour-removal list by offline connectivity over a segment tree on time.
// Updates toggle vertex pairs, so with two or more edges on one pair the list
// can differ from the exact one. A colour above k is never removed.
#include <cstdio>
#include <vector>

#include "coloured_graph.h"
#include "offline_connectivity.h"
#include "platform.h"

namespace {

// Every edge is added; each colour 1..k in turn has its edges removed, s and t
// asked about, and its edges added back; finally every edge is removed.
TimedInput read_coloured_graph() {
  const ColouredGraph graph = read_graph_test(SPACED_FORMATS);
  const GraphHeader& header = graph.header;
  const std::vector<ColouredEdge>& edges = graph.edges;
  const VertexPair& ends = graph.ends;
  int64_t coloured_edges = 0;
  for (const ColouredEdge& edge : edges)
    if (edge.colour >= 1 && edge.colour <= header.k) ++coloured_edges;
  const int64_t event_count = 2 * int64_t{header.m} + 2 * coloured_edges + header.k;
  if (event_count > MAX_TIMELINE_EVENTS)
    platform::fatal("the timeline would hold %lld events, above %lld", static_cast<long long>(event_count),
                    static_cast<long long>(MAX_TIMELINE_EVENTS));

  std::vector<std::vector<VertexPairKey>> edges_of_colour(header.k);
  TimedInput input{{}, header.n};
  input.events.reserve(event_count);
  for (const ColouredEdge& edge : edges) {
    input.events.push_back({1, edge.u, edge.v});
    if (edge.colour >= 1 && edge.colour <= header.k)
      edges_of_colour[edge.colour - 1].emplace_back(edge.u, edge.v);
  }
  for (const auto& pairs : edges_of_colour) {
    for (const auto& [u, v] : pairs) input.events.push_back({-1, u, v});
    input.events.push_back({0, ends.s, ends.t});
    for (const auto& [u, v] : pairs) input.events.push_back({1, u, v});
  }
  for (const ColouredEdge& edge : edges) input.events.push_back({-1, edge.u, edge.v});
  return input;
}

}  // namespace

int program_main(int, char**) {
  std::vector<bool> connected;
  {
    TimedInput input = read_coloured_graph();
    OfflineConnectivitySolver solver(input);
    connected = solver.solve_offline();
  }
  std::vector<int32_t> colours;
  for (std::size_t i = 1; i <= connected.size(); ++i)
    if (connected[i - 1]) colours.push_back(static_cast<int32_t>(i));
  print_colour_list_joined(colours);
  return 0;
}
