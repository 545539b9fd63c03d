/*
 * Each join saves the parent and rank of both roots first, so replaying the caller's journal
 * backwards restores the structure.
 */
#include "journal_union_find.h"

JournalUnionFind::JournalUnionFind(int32_t vertex_count)
    : n(vertex_count), parent(vertex_count), rank(vertex_count, 0) {
  for (int32_t v = 0; v < n; ++v) parent[v] = v;
}

int32_t JournalUnionFind::find_root(int32_t x) const {
  while (parent[x] != x) x = parent[x];
  return x;
}

void JournalUnionFind::join_logged(int32_t u, int32_t v, std::vector<JournalEntry>& journal) {
  const int32_t ru = find_root(u);
  const int32_t rv = find_root(v);
  // Logged before the equality test, so a join within one tree also adds two entries, which
  // restore unchanged values.
  journal.push_back({ru, parent[ru], rank[ru]});
  journal.push_back({rv, parent[rv], rank[rv]});
  if (ru == rv) return;
  if (rank[ru] < rank[rv]) {
    parent[ru] = rv;
  } else {
    parent[rv] = ru;
    if (rank[ru] == rank[rv]) ++rank[ru];
  }
}
