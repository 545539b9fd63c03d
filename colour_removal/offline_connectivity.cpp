/*
 * Answers connectivity queries once the whole timeline is known. Events are split into queries and
 * update stamps, each pair's stamps become time intervals, and each interval is stored on the
 * segment-tree nodes that together cover it exactly. A depth-first walk joins a node's pairs on
 * entry, answers queries at the leaves and undoes the joins on exit. solve_offline appends to
 * member lists without clearing them, so it is meant for one call per object.
 */
#include "offline_connectivity.h"

#include <algorithm>

OfflineConnectivitySolver::OfflineConnectivitySolver(const TimedInput& input)
    : events(input.events), n(input.n), uf(input.n) {}

std::vector<bool> OfflineConnectivitySolver::solve_offline() {
  int32_t time = 0;
  for (const TimedEvent& event : events) {
    ++time;
    const VertexPairKey pair = std::minmax(event.a, event.b);
    if (event.kind == 0)
      queries.push_back({time, pair.first, pair.second});
    else
      stamps.push_back({pair, time});
  }
  std::sort(stamps.begin(), stamps.end());
  // Keeps queries[query_cursor] valid after the last answer; its time matches no leaf, so the walk
  // then descends no further.
  queries.push_back({END_OF_QUERIES, 0, 0});
  const int32_t final_time = time;

  query_cursor = 0;
  next_query_time = queries[0].time;

  TimeSegmentTree tree;
  // Rounds up to a power of two: 5 events give 8 leaves, 0 or 1 event gives one.
  tree.leaf_count = 1;
  if (final_time > 1) {
    do tree.leaf_count *= 2;
    while (tree.leaf_count < final_time);
  }
  const std::size_t node_count = 2 * static_cast<std::size_t>(tree.leaf_count);
  tree.node_start.assign(node_count + 1, 0);
  tree.counting = true;
  insert_all_intervals(tree);
  for (std::size_t x = 1; x <= node_count; ++x) tree.node_start[x] += tree.node_start[x - 1];
  tree.pairs.resize(tree.node_start[node_count]);
  tree.counting = false;
  insert_all_intervals(tree);
  // Filling advanced each node's start to the next node's start.
  for (std::size_t x = node_count; x >= 1; --x) tree.node_start[x] = tree.node_start[x - 1];
  tree.node_start[0] = 0;

  walk_segment_tree(tree, 1, 1, tree.leaf_count);
  return answers;
}

// Each pair's stamps, in pair order, give the intervals 1st to 2nd, 3rd to
// 4th, ...
void OfflineConnectivitySolver::insert_all_intervals(TimeSegmentTree& tree) {
  for (std::size_t first = 0; first < stamps.size();) {
    std::size_t end = first;
    while (end < stamps.size() && stamps[end].pair == stamps[first].pair) ++end;
    for (std::size_t j = first; j + 1 < end; j += 2)
      insert_interval(tree, 1, 1, tree.leaf_count, stamps[j].time, stamps[j + 1].time, stamps[j].pair);
    first = end;
  }
}

void OfflineConnectivitySolver::insert_interval(TimeSegmentTree& tree, int32_t node, int32_t lo, int32_t hi,
                                                int32_t l, int32_t r, VertexPairKey pair) {
  if (r < l) return;
  if (l == lo && r == hi) {
    // Counting one slot ahead lets the prefix sum turn the counts into each node's start.
    if (tree.counting)
      ++tree.node_start[node + 1];
    else
      tree.pairs[tree.node_start[node]++] = pair;
    return;
  }
  // With 8 leaves, the interval 2..5 becomes leaf 2, the node over 3..4 and leaf 5; halves it
  // misses arrive with r < l.
  const int32_t mid = lo + (hi - lo) / 2;
  insert_interval(tree, 2 * node, lo, mid, l, std::min(r, mid), pair);
  insert_interval(tree, 2 * node + 1, mid + 1, hi, std::max(l, mid + 1), r, pair);
}

void OfflineConnectivitySolver::walk_segment_tree(TimeSegmentTree& tree, int32_t node, int32_t lo,
                                                  int32_t hi) {
  std::vector<JournalEntry> journal;
  for (int64_t i = tree.node_start[node]; i < tree.node_start[node + 1]; ++i)
    uf.join_logged(tree.pairs[i].first, tree.pairs[i].second, journal);
  if (node < tree.leaf_count) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (lo <= next_query_time && next_query_time <= mid) walk_segment_tree(tree, 2 * node, lo, mid);
    // next_query_time is tested afresh, since the left walk may have advanced it into this half.
    // Halves without a query are skipped.
    if (mid < next_query_time && next_query_time <= hi) walk_segment_tree(tree, 2 * node + 1, mid + 1, hi);
  } else if (node - tree.leaf_count + 1 == next_query_time) {
    const TimedQuery& q = queries[query_cursor];
    answers.push_back(uf.find_root(q.a) == uf.find_root(q.b));
    ++query_cursor;
    next_query_time = queries[query_cursor].time;
  }
  // Newest first, so a vertex logged several times ends with its oldest values.
  for (auto entry = journal.rbegin(); entry != journal.rend(); ++entry) {
    uf.parent[entry->vertex] = entry->old_parent;
    uf.rank[entry->vertex] = entry->old_rank;
  }
}
