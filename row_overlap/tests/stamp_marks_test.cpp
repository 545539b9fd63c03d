#include "stamp_marks.h"

#include <gtest/gtest.h>

// With only three stamps a mark left from the first pair would equal the
// fourth pair's stamp, had the stamps simply wrapped.
TEST(StampMarks, MarksOfEarlierPairsNeverCountAfterTheStampsRunOut) {
  StampMarks marks(10, 3);
  std::vector<int32_t> a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9};
  EXPECT_EQ(0, marks.count_marked(a, b));
  EXPECT_EQ(0, marks.count_marked(b, c));
  EXPECT_EQ(3, marks.count_marked(c, c));
  EXPECT_EQ(0, marks.count_marked(b, a));  // stamps start over here
  EXPECT_EQ(1, marks.stamp);
  EXPECT_EQ(0, marks.count_marked(c, a));
  EXPECT_EQ(2, marks.count_marked(a, {2, 3, 9}));
  for (int32_t pair = 0; pair < 20; ++pair)
    EXPECT_EQ(1, marks.count_marked({pair % 10}, {pair % 10, (pair + 1) % 10}));
}

TEST(StampMarks, NothingIsMarkedBeforeTheFirstPair) {
  StampMarks marks(5);
  EXPECT_EQ(0, marks.count_marked({}, {0, 1, 2, 3, 4}));
}
