// Finds the bounding rectangle of the hidden cells of an n x n grid held by a
// peer on the other side of standard input and output, by four bisection
// searches of rectangle queries: at most 4 * ceil(log2 n) queries, each
// answered by one signed 64-bit number, positive when the rectangle holds a
// hidden cell. Coordinates are 0-based here and 1-based on the wire.

#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include "platform.h"

namespace {

int32_t queries_asked = 0;

void flush_to_peer() {
  if (std::fflush(stdout) != 0) platform::fatal("cannot write to the peer");
}

int64_t ask_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  std::printf("? %d %d %d %d\n", x1 + 1, y1 + 1, x2 + 1, y2 + 1);
  flush_to_peer();
  ++queries_asked;
  int64_t reply;
  if (std::scanf("%" SCNd64, &reply) != 1)
    platform::fatal("reply to query %d missing or not a signed 64-bit number", queries_asked);
  return reply;
}

// Smallest index whose prefix rectangle 0 .. mid holds a hidden cell (n - 1
// when none does). The midpoints stay inside 0 .. n - 1.
template <typename Ask>
int32_t search_smallest(int32_t n, Ask prefix_holds) {
  int32_t lo = 0, hi = n - 1;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    if (prefix_holds(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// Largest index whose suffix rectangle mid .. n - 1 holds a hidden cell (0
// when none does). hi - lo + 1 is at most n, so it stays in 32 bits.
template <typename Ask>
int32_t search_largest(int32_t n, Ask suffix_holds) {
  int32_t lo = 0, hi = n - 1;
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo + 1) / 2;
    if (suffix_holds(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return lo;
}

int32_t read_grid_size() {
  int64_t n;
  if (std::scanf("%" SCNd64, &n) != 1) platform::fatal("grid size missing or not a number");
  if (n < INT32_MIN || n > INT32_MAX)
    platform::fatal("grid size %" PRId64 " is not a signed 32-bit number", n);
  return static_cast<int32_t>(n);
}

void answer(int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
  std::printf("! %d %d %d %d\n", r1 + 1, c1 + 1, r2 + 1, c2 + 1);
  flush_to_peer();
}

}  // namespace

int program_main(int, char**) {
  // A peer that has gone away must end the run with a message, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const int32_t n = read_grid_size();
  if (n <= 1) {
    answer(0, 0, 0, 0);
    return 0;
  }
  const int32_t last = n - 1;
  const int32_t r1 = search_smallest(n, [&](int32_t mid) { return ask_rect(0, 0, mid, last) > 0; });
  const int32_t c1 = search_smallest(n, [&](int32_t mid) { return ask_rect(0, 0, last, mid) > 0; });
  const int32_t r2 = search_largest(n, [&](int32_t mid) { return ask_rect(mid, 0, last, last) > 0; });
  const int32_t c2 = search_largest(n, [&](int32_t mid) { return ask_rect(0, mid, last, last) > 0; });
  answer(r1, c1, r2, c2);
  return 0;
}
