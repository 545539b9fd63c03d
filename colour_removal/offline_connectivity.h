// Offline connectivity over a timeline of pair updates and queries, by a
// segment tree over time and a union-find whose joins are journalled.
//
// Every update of a vertex pair toggles it, additions and removals alike: the
// pair is joined from its 1st update to its 2nd, from its 3rd to its 4th, and
// so on (closed intervals of time). Where each pair has at most one edge this
// is the graph of the edges present; two edges on one pair differ from it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "journal_union_find.h"

struct TimedEvent {
  int32_t kind;  // 1 adds the pair a-b, -1 removes it, 0 asks whether a and b are connected
  int32_t a;     // 0-based
  int32_t b;     // 0-based
};

// The event at position i happens at time i + 1.
struct TimedInput {
  std::vector<TimedEvent> events;
  int32_t n;
};

// The solver counts its tree's 2L node lists in a signed 32-bit integer.
inline constexpr int64_t MAX_TIMELINE_EVENTS = int64_t{1} << 29;

// The sentinel query time, above every real time.
inline constexpr int32_t END_OF_QUERIES = 2147483647;

using VertexPairKey = std::pair<int32_t, int32_t>;  // (smaller, larger)

// One update of a pair; sorted by pair and then by time, a list of these is
// the ordered map from each pair to its update times.
struct PairStamp {
  VertexPairKey pair;
  int32_t time;

  friend bool operator<(const PairStamp& x, const PairStamp& y) {
    return x.pair != y.pair ? x.pair < y.pair : x.time < y.time;
  }
};

struct TimedQuery {
  int32_t time;
  int32_t a;  // smaller vertex
  int32_t b;  // larger vertex
};

// Node 1 covers the times 1..leaf_count; node x over lo..hi (lo < hi) has the
// children 2x over lo..mid and 2x+1 over mid+1..hi; leaf x is time x - L + 1.
// The pair lists of the 2L nodes are held in one array: node x's list is
// pairs[node_start[x] .. node_start[x + 1]). It is filled in two rounds over
// the same intervals, the first counting each node's pairs.
struct TimeSegmentTree {
  int32_t leaf_count;
  bool counting;
  std::vector<int64_t> node_start;  // 2L + 1 entries
  std::vector<VertexPairKey> pairs;
};

class OfflineConnectivitySolver {
 public:
  explicit OfflineConnectivitySolver(const TimedInput& input);
  // One bit per query, in time order: 1 when its two vertices are connected.
  std::vector<bool> solve_offline();

 private:
  void insert_all_intervals(TimeSegmentTree& tree);
  void insert_interval(TimeSegmentTree& tree, int32_t node, int32_t lo, int32_t hi, int32_t l, int32_t r,
                       VertexPairKey pair);
  void walk_segment_tree(TimeSegmentTree& tree, int32_t node, int32_t lo, int32_t hi);

  std::vector<TimedEvent> events;
  [[maybe_unused]] int32_t n;  // the vertex count; only the union-find is sized by it
  JournalUnionFind uf;
  std::vector<PairStamp> stamps;    // sorted before use
  std::vector<TimedQuery> queries;  // ends with the sentinel
  int32_t next_query_time = END_OF_QUERIES;
  std::size_t query_cursor = 0;
  std::vector<bool> answers;
};
