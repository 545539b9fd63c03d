// States, links and word ranges of the suffix automaton after loading, before
// the ranges are completed.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "uniqsub_sam.h"

namespace {

// The automaton is one global: each test starts from zeroed states.
void load(std::initializer_list<std::string> words) {
  // Clears the states used by the previous load, so it must run while state_count still holds that
  // load's size, before sam_reset.
  for (int32_t s = 0; s < state_count; ++s) {
    std::fill(std::begin(sam.transition[s]), std::end(sam.transition[s]), 0);
    sam.suffix_link[s] = sam.max_len[s] = sam.min_word[s] = sam.max_word[s] = 0;
    sam.last_char[s] = 0;
  }
  sam_reset();
  int32_t j = 0;
  for (const std::string& w : words) sam_load_word(w, j++);
}

// A missing transition is 0, so the walk then carries on from the root instead of stopping.
// Letters must be a to z, since c - 'a' indexes the row.
int32_t walk(const std::string& s) {
  int32_t state = 0;
  for (char c : s) state = sam.transition[state][c - 'a'];
  return state;
}

TEST(SuffixAutomatonLoading, RepeatedLetter) {
  load({"aa"});
  EXPECT_EQ(3, state_count);
  const int32_t a = walk("a");
  const int32_t aa = walk("aa");
  EXPECT_EQ(1, a);
  EXPECT_EQ(2, aa);
  EXPECT_EQ(a, sam.suffix_link[aa]);
  EXPECT_EQ(0, sam.suffix_link[a]);
  EXPECT_EQ(-1, sam.suffix_link[0]);
  EXPECT_EQ('a', sam.last_char[aa]);
  EXPECT_EQ(0, last_state);
}

// After "ab" alone, b and ab share one state. The word "b" gives b an end position that ab lacks,
// so b moves to a clone with max_len 1, which keeps word 0 and gains word 1. That makes four
// states: the root, a, ab and the clone.
TEST(SuffixAutomatonLoading, SuffixWordClonesItsState) {
  load({"ab", "b"});
  EXPECT_EQ(4, state_count);
  const int32_t b = walk("b");
  const int32_t ab = walk("ab");
  EXPECT_NE(b, ab);
  EXPECT_EQ(1, sam.max_len[b]);
  EXPECT_EQ(2, sam.max_len[ab]);
  EXPECT_EQ(b, sam.suffix_link[ab]);
  EXPECT_EQ(0, sam.min_word[b]);
  EXPECT_EQ(1, sam.max_word[b]);
  EXPECT_EQ(0, sam.min_word[ab]);
  EXPECT_EQ(0, sam.max_word[ab]);
  EXPECT_EQ('b', sam.last_char[b]);
}

TEST(SuffixAutomatonLoading, EqualAndPrefixWordsAddNoState) {
  load({"abcab"});
  const int32_t states = state_count;
  load({"abcab", "abcab", "abc", "a"});
  EXPECT_EQ(states, state_count);
  for (const std::string prefix : {"a", "ab", "abc", "abca", "abcab"}) {
    const int32_t s = walk(prefix);
    EXPECT_EQ(static_cast<int32_t>(prefix.size()), sam.max_len[s]) << prefix;
    EXPECT_EQ(0, sam.min_word[s]) << prefix;
  }
  // The last index among the words starting with each prefix: a starts words 0 to 3, abc words 0
  // to 2, abcab words 0 and 1.
  EXPECT_EQ(3, sam.max_word[walk("a")]);
  EXPECT_EQ(2, sam.max_word[walk("abc")]);
  EXPECT_EQ(1, sam.max_word[walk("abcab")]);
}

TEST(SuffixAutomatonLoading, NoWordLeavesTheRootAlone) {
  load({});
  EXPECT_EQ(1, state_count);
  EXPECT_EQ(0, last_state);
  for (int c = 0; c < ALPHABET; ++c) EXPECT_EQ(0, sam.transition[0][c]);
}

// Every substring reaches the state whose max_len is at least its length and
// whose link's max_len is below it; states stay within two per letter.
TEST(SuffixAutomatonLoading, SubstringsReachConsistentStates) {
  load({"abbab", "babba", "aab", "bbbb"});
  // The words hold 5 + 5 + 3 + 4 = 17 letters, and the extra 1 is the root.
  EXPECT_LE(state_count, 1 + 2 * 17);
  for (const std::string w : {"abbab", "babba", "aab", "bbbb"}) {
    for (std::size_t p = 0; p < w.size(); ++p) {
      for (std::size_t l = 1; p + l <= w.size(); ++l) {
        const int32_t s = walk(w.substr(p, l));
        // Has to stop the test here: the root's suffix_link is -1, which would index max_len
        // below.
        ASSERT_NE(0, s);
        EXPECT_LE(static_cast<int32_t>(l), sam.max_len[s]);
        EXPECT_LT(sam.max_len[sam.suffix_link[s]], static_cast<int32_t>(l));
        EXPECT_EQ(w[p + l - 1], sam.last_char[s]);
      }
    }
  }
}

}  // namespace
