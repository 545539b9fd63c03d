/*
 * Reads a coloured graph as header, edges and end pair, checking values as they arrive, then
 * offers adjacency lists and two ways to print an answer. Vertices are checked in their 1-based
 * form and kept 0-based. read_graph_test chains the header and body reads, while a caller with
 * fixed tables can call them separately and test the header in between. Bad input goes to
 * platform::fatal, not into a return status.
 */
#include "coloured_graph.h"

#include <cstdio>

#include "platform.h"

namespace {

void check_vertex(int32_t vertex, int32_t n, const char* what) {
  if (vertex < 1 || vertex > n) platform::fatal("%s %d is not a vertex of 1..%d", what, vertex, n);
}

ColouredEdge read_coloured_edge(const GraphFormats& formats, const GraphHeader& header, int32_t index) {
  int32_t u = 0;
  int32_t v = 0;
  int32_t colour = 0;
  // scanf returns the number of conversions made, so anything but 3 covers both early end and a
  // non-number.
  if (std::scanf(formats.edge, &u, &v, &colour) != 3)
    platform::fatal("input ends or holds a non-number in edge %d of %d", index + 1, header.m);
  check_vertex(u, header.n, "edge end");
  check_vertex(v, header.n, "edge end");
  // Only negative colours are refused; 0 and colours above k pass through to the solvers.
  if (colour < 0) platform::fatal("edge %d has the negative colour %d", index + 1, colour);
  return ColouredEdge{u - 1, v - 1, colour};
}

VertexPair read_end_pair(const GraphFormats& formats, const GraphHeader& header) {
  int32_t s = 0;
  int32_t t = 0;
  if (std::scanf(formats.pair, &s, &t) != 2)
    platform::fatal("input ends or holds a non-number before the two vertices s t");
  check_vertex(s, header.n, "s =");
  check_vertex(t, header.n, "t =");
  return VertexPair{s - 1, t - 1};
}

}  // namespace

GraphHeader read_graph_header(const GraphFormats& formats) {
  GraphHeader header{};
  if (std::scanf(formats.header, &header.n, &header.m, &header.k) != 3)
    platform::fatal("input ends or holds a non-number before the three numbers n m k");
  if (header.n < 1) platform::fatal("vertex count n = %d is below 1", header.n);
  if (header.m < 0) platform::fatal("edge count m = %d is negative", header.m);
  if (header.k < 0) platform::fatal("colour count k = %d is negative", header.k);
  return header;
}

ColouredGraph read_graph_body(const GraphFormats& formats, const GraphHeader& header) {
  ColouredGraph graph{header, {}, {}};
  for (int32_t index = 0; index < header.m; ++index)
    graph.edges.push_back(read_coloured_edge(formats, header, index));
  graph.ends = read_end_pair(formats, header);
  return graph;
}

ColouredGraph read_graph_test(const GraphFormats& formats) {
  ColouredGraph graph = read_graph_body(formats, read_graph_header(formats));
  // The test comes after the body read, so a truncated input with a huge n is reported as
  // truncated, yet still before build_adjacency allocates n lists.
  if (graph.header.n > MAX_SIZED_VERTICES)
    platform::fatal("%d vertices exceed the capacity of %d", graph.header.n, MAX_SIZED_VERTICES);
  return graph;
}

std::vector<std::vector<Neighbour>> build_adjacency(const ColouredGraph& graph) {
  std::vector<std::vector<Neighbour>> adjacency(graph.header.n);
  for (const ColouredEdge& edge : graph.edges) {
    // An input edge "1 2 5" puts (1, 5) in list 0 and (0, 5) in list 1. Vertices without edges
    // keep an empty list.
    adjacency[edge.u].push_back({edge.v, edge.colour});
    adjacency[edge.v].push_back({edge.u, edge.colour});
  }
  return adjacency;
}

void print_colour_list(const std::vector<int32_t>& colours) {
  std::printf("%d\n", static_cast<int32_t>(colours.size()));
  for (int32_t colour : colours) std::printf("%d ", colour);
  std::printf("\n");
}

void print_colour_list_joined(const std::vector<int32_t>& colours) {
  std::printf("%d\n", static_cast<int32_t>(colours.size()));
  // Colours 3 and 7 print as "3 7" and a newline, with no blank after the last.
  for (std::size_t i = 0; i < colours.size(); ++i)
    std::printf("%d%c", colours[i], i + 1 < colours.size() ? ' ' : '\n');
}
