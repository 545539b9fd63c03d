// Union by rank over vertices 0..n-1 whose joins can be undone newest first.
//
// Invariant: parent links form a forest (a vertex is a root when it is its own
// parent); every join that changed the structure has one entry in undo_log,
// oldest first. Without path compression an attached root keeps its link
// while its entry is logged, so a rollback restores parent and rank exactly;
// with compression the links a find redirected stay as the find left them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "coloured_graph.h"

struct UndoEntry {
  int32_t attached;    // the root hung under another root
  int32_t saved_rank;  // the surviving root's rank before the join
};

struct RollbackUnionFind {
  int32_t parent[MAX_ENTRIES];
  int32_t rank[MAX_ENTRIES];
  std::vector<UndoEntry> undo_log;
};

extern RollbackUnionFind uf;

// Makes each of the vertices 0..n-1 a root of rank 0 and empties the log.
void uf_reset(int32_t n);

// The root of x's tree. Each deliverable links its own form: a plain walk
// (O(log n) by union by rank) or a recursive walk that compresses the path.
int32_t uf_find(int32_t x);

// Joins the trees of x and y; on equal ranks the root of x survives.
void uf_unite(int32_t x, int32_t y);

// Undoes the newest log entries until the log holds `log_size` entries.
void uf_rollback(std::size_t log_size);
