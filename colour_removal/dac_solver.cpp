/*
 * Lists the colours for which s and t still share a root once that colour's edges are gone, by
 * divide and conquer over a timeline of edge events and questions. The driver reads the test, lays
 * out the timeline, pairs the events of each edge, resets the union-find and solves the whole
 * range; each step needs the tables filled by the one before. All levels of solve_range share one
 * union-find, so each rolls back its own unions before returning.
 */
#include "dac_solver.h"

#include <map>
#include <vector>

#include "coloured_graph.h"
#include "platform.h"
#include "rollback_union_find.h"

namespace {

int32_t n, m, k;
int32_t s, t;

int32_t edge_u[MAX_ENTRIES];
int32_t edge_v[MAX_ENTRIES];
int32_t edge_colour[MAX_ENTRIES];
// Colours 0 and above k are never removed, so only the lists of 0..k are kept.
std::vector<std::vector<int32_t>> edges_of_colour;
std::vector<ConnectivityEvent> events;
// For an edge event, the timeline index of the event it is paired with, or NEVER_REMOVED. Entries
// of questions are not set, so the kind must be tested first.
int32_t event_partner[MAX_ENTRIES];
uint8_t colour_cut[MAX_ENTRIES];

// Everything is checked against the tables before the first table write.
void read_test() {
  const GraphHeader header = read_graph_header(COMPACT_FORMATS);
  if (header.n > MAX_ENTRIES) platform::fatal("%d vertices exceed the capacity of %d", header.n, MAX_ENTRIES);
  if (header.m > MAX_ENTRIES) platform::fatal("%d edges exceed the capacity of %d", header.m, MAX_ENTRIES);
  // Colour k is itself an index into colour_cut, hence >= here where n and m use >.
  if (header.k >= MAX_ENTRIES)
    platform::fatal("k = %d colours exceed the capacity of %d", header.k, MAX_ENTRIES - 1);
  const ColouredGraph graph = read_graph_body(COMPACT_FORMATS, header);
  for (int32_t e = 0; e < header.m; ++e)
    if (graph.edges[e].colour >= MAX_ENTRIES)
      platform::fatal("edge %d has the colour %d, above the largest colour %d", e + 1, graph.edges[e].colour,
                      MAX_ENTRIES - 1);
  n = header.n;
  m = header.m;
  k = header.k;
  edges_of_colour.resize(static_cast<std::size_t>(k) + 1);
  for (int32_t e = 0; e < m; ++e) {
    const ColouredEdge& edge = graph.edges[e];
    edge_u[e] = edge.u;
    edge_v[e] = edge.v;
    edge_colour[e] = edge.colour;
    if (edge.colour <= k) edges_of_colour[edge.colour].push_back(e);
  }
  s = graph.ends.s;
  t = graph.ends.t;
}

// Every colour 1..k is asked about while exactly its edges are removed.
void build_timeline() {
  // One addition per edge, one question per colour, and a removal and a re-addition per removable
  // edge. Edges 0, 1, 2 with colours 1, 1, 2 and k = 2 give 3 + 2 + 6 = 11 events.
  int64_t event_count = m + int64_t{k};
  for (int32_t colour = 1; colour <= k; ++colour)
    event_count += 2 * static_cast<int64_t>(edges_of_colour[colour].size());
  if (event_count > MAX_ENTRIES)
    platform::fatal("%lld events exceed the capacity of %d", static_cast<long long>(event_count),
                    MAX_ENTRIES);
  events.reserve(event_count);
  for (int32_t e = 0; e < m; ++e) events.push_back({ADD_EDGE, e});
  for (int32_t colour = 1; colour <= k; ++colour) {
    for (int32_t e : edges_of_colour[colour]) events.push_back({REMOVE_EDGE, e});
    events.push_back({ASK_COLOUR, colour});
    for (int32_t e : edges_of_colour[colour]) events.push_back({ADD_EDGE, e});
  }
}

// Pairs the events of each edge first with second, third with fourth, ...
void pair_events() {
  std::map<int32_t, int32_t> open_position;
  for (int32_t e = 0; e < m; ++e) open_position.emplace(e, -1);
  const int32_t event_count = static_cast<int32_t>(events.size());
  for (int32_t j = 0; j < event_count; ++j) {
    if (events[j].kind == ASK_COLOUR) continue;
    int32_t& stored = open_position[events[j].payload];
    if (stored == -1) {
      stored = j;
    } else {
      event_partner[stored] = j;
      event_partner[j] = stored;
      stored = -1;
    }
  }
  // An edge has three events if its colour is in 1..k and one otherwise, so its last addition is
  // always left open.
  for (const auto& [edge, position] : open_position)
    if (position != -1) event_partner[position] = NEVER_REMOVED;
}

void unite_edge(int32_t e) {
  uf_unite(edge_u[e], edge_v[e]);
}

}  // namespace

// On entry the union-find must hold the edges present throughout l..r whose events lie outside
// that range. At a leaf nothing else is present, so comparing two roots answers the question.
void solve_range(int32_t l, int32_t r) {
  if (l == r) {
    if (events[l].kind == ASK_COLOUR) {
      const int32_t root_of_s = uf_find(s);
      const int32_t root_of_t = uf_find(t);
      colour_cut[events[l].payload] = root_of_s != root_of_t ? 1 : 0;
    }
    return;
  }
  const int32_t mid = l + (r - l) / 2;
  const std::size_t saved = uf.undo_log.size();
  // An addition in the left half that outlasts r covers the whole right half; one removed inside
  // it is left to deeper levels. In the 11-event example, range 6..10 has mid 8 and unites edges 0
  // and 1, so question 9 sees them without edge 2, removed at 8.
  for (int32_t i = l; i <= mid; ++i)
    if (events[i].kind == ADD_EDGE && event_partner[i] > r) unite_edge(events[i].payload);
  solve_range(mid + 1, r);
  // The left half needs a different edge set, so these unions must go first.
  uf_rollback(saved);
  // Mirror case: an edge added before l and removed in the right half is present all through the
  // left half.
  for (int32_t j = mid + 1; j <= r; ++j)
    if (events[j].kind == REMOVE_EDGE && event_partner[j] < l) unite_edge(events[j].payload);
  solve_range(l, mid);
  uf_rollback(saved);
}

int run_dac_driver() {
  read_test();
  build_timeline();
  pair_events();
  uf_reset(n);
  // With m = 0 and k = 0 there are no events, and the last index would be -1.
  if (!events.empty()) solve_range(0, static_cast<int32_t>(events.size()) - 1);
  std::vector<int32_t> listed;
  for (int32_t colour = 1; colour <= k; ++colour)
    if (colour_cut[colour] == 0) listed.push_back(colour);
  print_colour_list(listed);
  return 0;
}
