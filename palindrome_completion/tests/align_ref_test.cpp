// The merge and the recursive-halving aligner of palfill_ref on small pairs.
#include <gtest/gtest.h>

#include "alignment.h"
#include "palindrome.h"

namespace {

struct AlignCase {
  std::string a, b;
  std::vector<int32_t> pos_a, pos_b;
};

// For "ab" / "ba" the cut leaves "a" and "b". Crossing at column 0 or 2 gives one match, at column
// 1 none; the leftmost, 0, leaves all of "ba" to "b", hence the pair (1, 0).
TEST(RecursiveHalving, PicksTheMiddleCutTheLeftmostCrossingAndTheFirstEqualLetter) {
  const AlignCase cases[] = {
      {"ab", "ba", {1}, {0}},
      {"a", "xaya", {0}, {1}},
      {"aaa", "a", {0}, {0}},
      {"", "abc", {}, {}},
      {"abc", "", {}, {}},
      {"", "", {}, {}},
      {"abc", "abc", {0, 1, 2}, {0, 1, 2}},
      {"ab", "cd", {}, {}},
  };
  for (const AlignCase& c : cases) {
    std::vector<int32_t> pos_a, pos_b;
    Align(c.a, c.b, pos_a, pos_b);
    EXPECT_EQ(c.pos_a, pos_a) << c.a << " / " << c.b;
    EXPECT_EQ(c.pos_b, pos_b) << c.a << " / " << c.b;
  }
}

TEST(Supersequence, PutsTheGapLettersOfTheFirstSideFirst) {
  const std::pair<std::string, std::string> sides[] = {{"xa", "ya"}, {"ab", "cd"},   {"", "abc"}, {"abc", ""},
                                                       {"", ""},     {"abc", "abc"}, {"ab", "ba"}};
  // The last merge follows from that pair: the unmatched a of "ab", the shared b, then the
  // unmatched a of "ba".
  const char* merged[] = {"xya", "abcd", "abc", "abc", "", "abc", "aba"};
  for (std::size_t t = 0; t < std::size(sides); ++t) {
    EXPECT_EQ(merged[t], BuildSupersequence(sides[t].first, sides[t].second))
        << sides[t].first << " / " << sides[t].second;
  }
}

TEST(Palindrome, ComparesBytesFromBothEnds) {
  EXPECT_TRUE(IsPalindrom(""));
  EXPECT_TRUE(IsPalindrom("x"));
  EXPECT_TRUE(IsPalindrom("abba"));
  EXPECT_TRUE(IsPalindrom("aba"));
  // The z is no hexadecimal digit, so it ends the escape and the string has three bytes.
  EXPECT_TRUE(IsPalindrom("\xe9z\xe9"));
  EXPECT_FALSE(IsPalindrom("ab"));
  // The outer letters agree here, so the mismatch of b and c shows only one step further in.
  EXPECT_FALSE(IsPalindrom("abca"));
  EXPECT_FALSE(IsPalindrom("abcab"));
}

}  // namespace
