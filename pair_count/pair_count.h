// The range pair test: how many integer pairs (x, y) with a <= x <= b and
// c <= y <= d have x + y = n. Each counter works in two's complement of its
// own width and wraps on overflow.
#pragma once

#include <cstdint>
#include <iostream>
#include <type_traits>

#include "platform.h"

template <typename Int>
struct PairTest {
  Int n, a, b, c, d;
};

// Reads N, A, B, C, D; anything that is not five numbers of the width is
// refused.
template <typename Int>
PairTest<Int> read_pair_test() {
  PairTest<Int> t;
  if (!(std::cin >> t.n >> t.a >> t.b >> t.c >> t.d))
    platform::fatal("expected five signed %d-bit integers N A B C D", static_cast<int>(8 * sizeof(Int)));
  return t;
}

// Wrapping sum and difference, computed unsigned so that overflow is defined.
template <typename Int>
Int wrapping_add(Int x, Int y) {
  using Unsigned = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Unsigned>(x) + static_cast<Unsigned>(y));
}

template <typename Int>
Int wrapping_sub(Int x, Int y) {
  using Unsigned = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<Unsigned>(x) - static_cast<Unsigned>(y));
}

// Calls visit(v) for v = first, first + 1, ..., last, stopping when v equals
// last, so that a range ending at the largest value ends too. A signed range
// needs first <= last; an unsigned one may wrap past zero.
template <typename Int, typename Visit>
void for_each_value(Int first, Int last, Visit visit) {
  for (Int v = first;; ++v) {
    visit(v);
    if (v == last) break;
  }
}

template <typename Int>
void print_count(Int count) {
  std::cout << count << std::endl;
}
