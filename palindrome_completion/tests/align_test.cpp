// The aligner linked into this test program on small pairs whose alignment its
// method fixes (ALIGN_CASES names the table), and merges that every aligner
// gives alike.
#include <gtest/gtest.h>

#include "alignment.h"
#include "palindrome.h"

#ifdef SIXTEEN_BIT_POSITIONS
using Position = int16_t;
// Overload with 16-bit positions. Position is int16_t in this build, so the call in the test below
// resolves to it.
void Align(const std::string& A, const std::string& B, std::vector<int16_t>& pos_a,
           std::vector<int16_t>& pos_b);
#else
using Position = int32_t;
#endif

namespace {

struct AlignCase {
  std::string a, b;
  std::vector<Position> pos_a, pos_b;
};

// The middle cut of A, the leftmost crossing column and the first equal letter of a one-letter side.
const AlignCase kRefCases[] = {
    {"ab", "ba", {1}, {0}}, {"a", "xaya", {0}, {1}}, {"aaa", "a", {0}, {0}}, {"", "abc", {}, {}},
    {"abc", "", {}, {}},    {"", "", {}, {}},        {"ab", "cd", {}, {}},
};
// In "aa" / "a" the cell (2, 1) keeps the 1 from above, because the diagonal's 0 is smaller. The
// walk therefore goes up first and pairs the first a of A.
const AlignCase kFullTableCases[] = {
    {"aa", "a", {0}, {0}}, {"aa", "ab", {0}, {0}}, {"aab", "abb", {0, 2}, {0, 1}},
    {"", "ab", {}, {}},    {"ab", "", {}, {}},     {"xxyy", "xyxy", {0, 1, 2}, {0, 2, 3}},
};
// Here "aa" / "a" pairs the second a of A, where the full table pairs the first. Both alignments
// have the greatest length, so each method needs its own expected pairs.
const AlignCase kDacCases[] = {
    {"aa", "a", {1}, {0}},
    {"aab", "abb", {1, 2}, {0, 1}},
    {"rtta", "ratra", {0, 1, 3}, {0, 2, 4}},
    {"", "ab", {}, {}},
    {"ab", "", {}, {}},
};
// The b of "aab" goes to the last b of "abb" here, and to the middle one in the other tables that
// hold this pair.
const AlignCase kBits16Cases[] = {
    {"a", "aa", {0}, {1}}, {"aa", "a", {1}, {0}}, {"aab", "abb", {1, 2}, {0, 2}},
    {"", "ab", {}, {}},    {"ab", "", {}, {}},
};
// "aba" / "ab" expects one pair although "ab" is common to both, so this method's alignment need
// not be the longest.
const AlignCase kGreedyCases[] = {
    {"aa", "a", {1}, {0}}, {"aab", "abb", {1, 2}, {0, 1}}, {"aba", "ab", {0}, {0}}, {"", "ab", {}, {}},
    {"ab", "", {}, {}},
};

TEST(Align, GivesThePairsItsMethodFixes) {
  for (const AlignCase& c : ALIGN_CASES) {
    std::vector<Position> pos_a, pos_b;
    Align(c.a, c.b, pos_a, pos_b);
    EXPECT_EQ(c.pos_a, pos_a) << c.a << " / " << c.b;
    EXPECT_EQ(c.pos_b, pos_b) << c.a << " / " << c.b;
  }
}

TEST(Supersequence, PutsTheGapLettersOfTheFirstSideFirst) {
  // A pair such as "ab" / "ba" would not fit here: matching b gives "aba" and matching a gives
  // "bab", so the merge would depend on the aligner.
  const std::pair<std::string, std::string> sides[] = {{"xa", "ya"}, {"ab", "cd"}, {"", "abc"},
                                                       {"abc", ""},  {"", ""},     {"abc", "abc"}};
  const char* merged[] = {"xya", "abcd", "abc", "abc", "", "abc"};
  for (std::size_t t = 0; t < std::size(sides); ++t) {
    EXPECT_EQ(merged[t], BuildSupersequence(sides[t].first, sides[t].second))
        << sides[t].first << " / " << sides[t].second;
  }
}

#ifdef FULL_TABLE
TEST(Align, RefusesATableBeyondItsCapacityBeforeAllocating) {
  // 50001 * 50001 is about 2.5 * 10^9 cells, above 2^31.
  const std::string a(50000, 'a'), b(50000, 'b');
  std::vector<int32_t> pos_a, pos_b;
  EXPECT_EXIT(Align(a, b, pos_a, pos_b), testing::ExitedWithCode(1),
              "error: aligning 50000 letters against 50000");
}

TEST(AlignFits, HoldsTablesUpToItsCellCapacity) {
  // (|A| + 1)(|B| + 1) cells against 2^31.
  EXPECT_TRUE(AlignFits(32767, 65535));
  // 32768 * 65536 is exactly 2^31 and fits; one more column does not.
  EXPECT_FALSE(AlignFits(32767, 65536));
  EXPECT_TRUE(AlignFits(46339, 46339));
  // 46340 squared is 2147395600, just under 2^31 = 2147483648, while 46341 squared is 2147488281.
  EXPECT_FALSE(AlignFits(46340, 46340));
  EXPECT_TRUE(AlignFits(0, (std::size_t{1} << 31) - 1));
  EXPECT_FALSE(AlignFits(0, std::size_t{1} << 31));
}
#endif

#ifndef SIXTEEN_BIT_POSITIONS
TEST(Palindrome, ComparesBytesFromBothEnds) {
  for (const char* yes : {"", "x", "abba", "aba", "\xe9z\xe9"}) EXPECT_TRUE(IsPalindrom(yes)) << yes;
  for (const char* no : {"ab", "abca", "abcab", "\xe9z"}) EXPECT_FALSE(IsPalindrom(no)) << no;
}
#endif

}  // namespace
