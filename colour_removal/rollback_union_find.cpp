/*
 * Keeps one global union-find with a log of its joins: a caller notes the log size, unites, then
 * rolls back to it.
 */
#include "rollback_union_find.h"

RollbackUnionFind uf;

void uf_reset(int32_t n) {
  for (int32_t v = 0; v < n; ++v) {
    uf.parent[v] = v;
    uf.rank[v] = 0;
  }
  uf.undo_log.clear();
}

void uf_unite(int32_t x, int32_t y) {
  const int32_t rx = uf_find(x);
  const int32_t ry = uf_find(y);
  if (rx == ry) return;
  const bool x_survives = !(uf.rank[rx] < uf.rank[ry]);
  const int32_t survivor = x_survives ? rx : ry;
  const int32_t attached = x_survives ? ry : rx;
  // Must precede the rank increment below.
  uf.undo_log.push_back(UndoEntry{attached, uf.rank[survivor]});
  uf.parent[attached] = survivor;
  if (uf.rank[attached] == uf.rank[survivor]) ++uf.rank[survivor];
}

void uf_rollback(std::size_t log_size) {
  while (uf.undo_log.size() > log_size) {
    const UndoEntry entry = uf.undo_log.back();
    uf.undo_log.pop_back();
    // The surviving root is not logged but read from this link, so read it before the link is
    // reset.
    const int32_t r = uf.parent[entry.attached];
    uf.parent[entry.attached] = entry.attached;
    uf.rank[r] = entry.saved_rank;
  }
}
