// Colour-removal list by one breadth-first search from s: a colour is taken
// as separating s from t when it alone carries every counted edge of one step
// between consecutive distance layers. The test is not equivalent to removing
// the colour; its list can hold more or fewer colours than the exact one.
#include <cstdio>
#include <deque>
#include <vector>

#include "coloured_graph.h"
#include "platform.h"

namespace {

constexpr int32_t UNREACHED = 2147483647;

int32_t n, m, k;
int32_t s, t;
std::vector<std::vector<Neighbour>> adjacency;
std::vector<int32_t> distance;

void read_test() {
  const ColouredGraph graph = read_graph_test(SPACED_FORMATS);
  n = graph.header.n;
  m = graph.header.m;
  k = graph.header.k;
  adjacency = build_adjacency(graph);
  s = graph.ends.s;
  t = graph.ends.t;
}

void breadth_first_search() {
  distance.assign(n, UNREACHED);
  std::deque<int32_t> queue;
  distance[s] = 0;
  queue.push_back(s);
  while (!queue.empty()) {
    const int32_t x = queue.front();
    queue.pop_front();
    for (const Neighbour& edge : adjacency[x]) {
      if (distance[x] + 1 < distance[edge.vertex]) {
        distance[edge.vertex] = distance[x] + 1;
        queue.push_back(edge.vertex);
      }
    }
  }
}

// Layers 0..d - 1 of the vertices below t's distance d, in vertex order, and
// layer d of t alone.
std::vector<std::vector<int32_t>> distance_layers(int32_t d) {
  std::vector<std::vector<int32_t>> layers(static_cast<std::size_t>(d) + 1);
  for (int32_t j = 0; j < n; ++j)
    if (distance[j] < d) layers[distance[j]].push_back(j);
  layers[d].push_back(t);
  return layers;
}

// Marks the colour c in 1..k of every step whose counted edges all carry c.
// Layer D holds t alone, so the last step counts only the edges into t.
std::vector<bool> layer_cut_test(const std::vector<std::vector<int32_t>>& layers) {
  const int32_t last = static_cast<int32_t>(layers.size()) - 1;
  std::vector<bool> cut(k, false);
  for (int32_t q = 0; q < last; ++q) {
    int32_t step_colour = -1;
    for (int32_t x : layers[q]) {
      for (const Neighbour& edge : adjacency[x]) {
        if (distance[edge.vertex] != q + 1 || (edge.vertex != t && q + 1 == last)) continue;
        if (step_colour == -1)
          step_colour = edge.colour;
        else if (step_colour != edge.colour)
          step_colour = 0;
      }
    }
    if (step_colour > 0 && step_colour <= k) cut[step_colour - 1] = true;
  }
  return cut;
}

}  // namespace

int program_main(int, char**) {
  read_test();
  breadth_first_search();
  const int32_t d = distance[t];
  if (d == UNREACHED) {
    std::puts("0");
    return 0;
  }
  const std::vector<bool> cut = layer_cut_test(distance_layers(d));
  std::vector<int32_t> listed;
  for (int64_t colour = 1; colour <= k; ++colour)  // 64-bit, so that k = 2^31 - 1 ends the loop
    if (!cut[colour - 1]) listed.push_back(static_cast<int32_t>(colour));
  print_colour_list(listed);
  return 0;
}
