// A union-find whose joins are recorded in the caller's journal.
#pragma once

#include <cstdint>
#include <vector>

struct JournalEntry {
  int32_t vertex;
  int32_t old_parent;
  int32_t old_rank;
};

// Union by rank without path compression, so every join can be undone from
// the journal; a root walk takes at most log2 n steps.
struct JournalUnionFind {
  int32_t n;
  std::vector<int32_t> parent;
  std::vector<int32_t> rank;

  explicit JournalUnionFind(int32_t vertex_count);
  int32_t find_root(int32_t x) const;
  // On equal ranks the root of u survives.
  void join_logged(int32_t u, int32_t v, std::vector<JournalEntry>& journal);
};
