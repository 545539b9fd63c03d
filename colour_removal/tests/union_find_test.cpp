// Joins, rank rules and rollback of the two union-find structures, checked on
// their tables. Built twice: with the plain find and with the compressing one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "journal_union_find.h"
#include "rollback_union_find.h"

namespace {

std::vector<int32_t> parents(int32_t n) {
  return std::vector<int32_t>(uf.parent, uf.parent + n);
}
std::vector<int32_t> ranks(int32_t n) {
  return std::vector<int32_t>(uf.rank, uf.rank + n);
}

TEST(RollbackUnionFind, RankDecidesTheSurvivor) {
  uf_reset(6);
  uf_unite(0, 1);  // equal ranks: the first argument's root survives
  EXPECT_EQ(0, uf.parent[1]);
  EXPECT_EQ(1, uf.rank[0]);
  uf_unite(3, 2);
  EXPECT_EQ(3, uf.parent[2]);
  uf_unite(4, 0);  // rank 0 under rank 1, which keeps its rank
  EXPECT_EQ(0, uf.parent[4]);
  EXPECT_EQ(1, uf.rank[0]);
  uf_unite(2, 1);  // two roots of rank 1: the root of 2 survives with rank 2
  EXPECT_EQ(3, uf.parent[0]);
  EXPECT_EQ(2, uf.rank[3]);
  EXPECT_EQ(4u, uf.undo_log.size());
}

TEST(RollbackUnionFind, JoinsWithinOneTreeLogNothing) {
  uf_reset(3);
  uf_unite(0, 1);
  const std::size_t saved = uf.undo_log.size();
  const std::vector<int32_t> before = parents(3);
  uf_unite(1, 0);
  uf_unite(2, 2);
  EXPECT_EQ(saved, uf.undo_log.size());
  uf_rollback(saved);
  EXPECT_EQ(before, parents(3));
  uf_rollback(saved + 5);  // asking for a longer log changes nothing
  EXPECT_EQ(before, parents(3));
}

#ifndef COMPRESSING_FIND
TEST(RollbackUnionFind, RollbackRestoresParentsAndRanks) {
  std::mt19937 rng(3);
  const int32_t n = 60;
  uf_reset(n);
  std::vector<std::size_t> sizes;
  std::vector<std::vector<int32_t>> parent_states, rank_states;
  for (int round = 0; round < 40; ++round) {
    sizes.push_back(uf.undo_log.size());
    parent_states.push_back(parents(n));
    rank_states.push_back(ranks(n));
    for (int j = 0; j < 3; ++j) uf_unite(rng() % n, rng() % n);
    if (rng() % 3 == 0) {
      const std::size_t back = rng() % sizes.size();
      uf_rollback(sizes[back]);
      EXPECT_EQ(parent_states[back], parents(n));
      EXPECT_EQ(rank_states[back], ranks(n));
      sizes.resize(back);
      parent_states.resize(back);
      rank_states.resize(back);
    }
  }
  uf_rollback(0);
  for (int32_t v = 0; v < n; ++v) EXPECT_EQ(v, uf.parent[v]);
}
#else
TEST(RollbackUnionFind, CompressionOutlivesTheRollback) {
  uf_reset(4);
  uf_unite(0, 1);
  uf_unite(2, 3);
  const std::size_t saved = uf.undo_log.size();
  uf_unite(0, 2);            // 2 under 0, rank of 0 becomes 2
  EXPECT_EQ(0, uf_find(3));  // points 3 straight at 0
  uf_rollback(saved);
  EXPECT_EQ(2, uf.parent[2]);
  EXPECT_EQ(0, uf.parent[3]);  // left over: 3 is still found under 0
  EXPECT_EQ(0, uf_find(3));
  EXPECT_EQ(1, uf.rank[0]);
}

TEST(RollbackUnionFind, SavedRankGoesToTheHigherRoot) {
  uf_reset(6);
  uf_unite(0, 1);  // 1 under 0, rank[0] = 1
  uf_unite(2, 3);  // 3 under 2, rank[2] = 1
  const std::size_t saved = uf.undo_log.size();
  uf_unite(4, 5);            // 5 under 4, rank[4] = 1
  uf_unite(2, 4);            // 4 under 2, rank[2] = 2
  uf_unite(0, 3);            // 0 under 2 (rank 1 < 2)
  EXPECT_EQ(2, uf_find(5));  // 5 now points at 2
  uf_unite(1, 4);            // same tree: nothing logged, but 1 now points at 2
  // Undone newest first: 0 and 4 become roots again and rank[2] returns to 1;
  // the entry of 5 then finds 5's link at 2, so 5 becomes a root and its saved
  // rank 0 lands in 2, while 4 keeps the rank 1 its join gave it. The link of
  // 1 stays at 2 although the join that put 2 above it is undone.
  uf_rollback(saved);
  EXPECT_EQ((std::vector<int32_t>{0, 2, 2, 2, 4, 5}), parents(6));
  EXPECT_EQ((std::vector<int32_t>{1, 0, 0, 0, 1, 0}), ranks(6));
}
#endif

TEST(JournalUnionFind, EqualRanksKeepTheFirstRootAndUndoFromTheJournal) {
  JournalUnionFind juf(6);
  std::vector<JournalEntry> journal;
  juf.join_logged(2, 5, journal);
  EXPECT_EQ(2, juf.parent[5]);
  EXPECT_EQ(1, juf.rank[2]);
  juf.join_logged(5, 2, journal);  // same root: two entries, no change
  EXPECT_EQ(4u, journal.size());
  juf.join_logged(3, 3, journal);
  EXPECT_EQ(6u, journal.size());
  juf.join_logged(0, 5, journal);  // rank 0 under rank 1
  EXPECT_EQ(2, juf.parent[0]);
  EXPECT_EQ(1, juf.rank[2]);
  for (auto entry = journal.rbegin(); entry != journal.rend(); ++entry) {
    juf.parent[entry->vertex] = entry->old_parent;
    juf.rank[entry->vertex] = entry->old_rank;
  }
  for (int32_t v = 0; v < 6; ++v) {
    EXPECT_EQ(v, juf.parent[v]);
    EXPECT_EQ(0, juf.rank[v]);
  }
}

}  // namespace
