/*
 * Classifies a pair of circles as apart, nested or meeting, in exact integers or with a tolerance,
 * and reads the numbers those tests work on. The exact path runs from centre differences that fit
 * in 32 bits to a squared distance, which is compared with squared sums and gaps of radii, so no
 * root is taken. Integers come through a private stdin buffer, reals and their counts through
 * std::cin. That buffer reads ahead, so one run must keep to one of the two routes.
 */
#include "circles.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>

// For r = 5 and R = 3 the limits are 8 * 8 = 64 and 2 * 2 = 4: d2 = 65 is Apart, 3 is
// SecondInside, and 4 to 64 is Meeting. Equal radii skip both gap tests, so d2 = 0 is then
// Meeting.
CircleRelation circle_relation(uint64_t d2, int32_t r, int32_t R) {
  const uint64_t sum = static_cast<uint64_t>(static_cast<int64_t>(r) + R);
  if (d2 > sum * sum) return Apart;
  if (r > R) {
    const uint64_t gap = static_cast<uint64_t>(static_cast<int64_t>(r) - R);
    if (d2 < gap * gap) return SecondInside;
  } else if (r < R) {
    const uint64_t gap = static_cast<uint64_t>(static_cast<int64_t>(R) - r);
    if (d2 < gap * gap) return FirstInside;
  }
  return Meeting;
}

bool circles_touch(uint64_t d2, int32_t r, int32_t R) {
  const uint64_t sum = static_cast<uint64_t>(static_cast<int64_t>(r) + R);
  const int64_t signed_gap = static_cast<int64_t>(r) - R;
  const uint64_t gap = static_cast<uint64_t>(signed_gap < 0 ? -signed_gap : signed_gap);
  // Equal radii give gap 0, so two identical circles on one centre count as touching.
  return sum * sum == d2 || gap * gap == d2;
}

CircleRelation circle_relation(long double d, long double r, long double R) {
  // Adding the margin to the right-hand side widens Meeting: a pair must miss by more than
  // TOLERANCE to be apart or nested.
  if (d > (r + R) + TOLERANCE) return Apart;
  if (r > (d + R) + TOLERANCE) return SecondInside;
  if (R > (d + r) + TOLERANCE) return FirstInside;
  return Meeting;
}

bool circles_touch(long double d, long double r, long double R) {
  return fabsl(d - (r + R)) <= TOLERANCE || fabsl(r - (d + R)) <= TOLERANCE ||
         fabsl(R - (d + r)) <= TOLERANCE;
}

std::pair<int32_t, int32_t> centre_differences(const CircleFamily<int32_t>& first,
                                               const CircleFamily<int32_t>& second) {
  const int64_t dx = static_cast<int64_t>(first.x) - second.x;
  const int64_t dy = static_cast<int64_t>(first.y) - second.y;
  if (dx < INT32_MIN || dx > INT32_MAX || dy < INT32_MIN || dy > INT32_MAX) {
    platform::fatal("the centres are too far apart: x1 - x2 and y1 - y2 must fit in 32 bits");
  }
  return {static_cast<int32_t>(dx), static_cast<int32_t>(dy)};
}

uint64_t squared_centre_distance(const CircleFamily<int32_t>& first, const CircleFamily<int32_t>& second) {
  const auto [dx, dy] = centre_differences(first, second);
  const int64_t wide_dx = dx, wide_dy = dy;
  // Each square can reach 2^62 and their sum 2^63, one more than int64_t holds, so the addition is
  // done unsigned.
  return static_cast<uint64_t>(wide_dx * wide_dx) + static_cast<uint64_t>(wide_dy * wide_dy);
}

namespace {

// Standard input through one buffer: the exact counters read millions of
// numbers.
char input_buffer[1 << 16];
size_t input_length = 0;
size_t input_position = 0;

int next_char() {
  if (input_position == input_length) {
    input_length = std::fread(input_buffer, 1, sizeof input_buffer, stdin);
    input_position = 0;
    if (input_length == 0) return EOF;
  }
  // The cast keeps bytes above 127 from turning negative, where one could equal EOF and
  // std::isspace would be undefined.
  return static_cast<unsigned char>(input_buffer[input_position++]);
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int32_t read_int32(const char* what) {
  int c = next_char();
  while (c != EOF && std::isspace(c)) c = next_char();
  if (c == EOF) platform::fatal("the input ends before %s", what);
  const bool negative = c == '-';
  if (c == '-' || c == '+') c = next_char();
  if (!is_digit(c)) platform::fatal("%s is not an integer", what);
  int64_t magnitude = 0;
  for (; is_digit(c); c = next_char()) {
    magnitude = magnitude * 10 + (c - '0');
    // Testing after each digit stops long before int64_t could overflow. A magnitude of exactly
    // 2^31 passes because -2147483648 is valid; the check after the loop refuses it without the
    // minus sign.
    if (magnitude > int64_t{1} << 31) platform::fatal("%s does not fit in 32 bits", what);
  }
  if (c != EOF && !std::isspace(c)) platform::fatal("%s is not an integer", what);
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) platform::fatal("%s does not fit in 32 bits", what);
  return static_cast<int32_t>(value);
}

long double read_real(const char* what) {
  long double value;
  if (!(std::cin >> value)) {
    if (std::cin.eof()) platform::fatal("the input ends before %s", what);
    platform::fatal("%s is not a number in the extended range", what);
  }
  return value;
}

int32_t read_count_from_stream(const char* what) {
  int32_t value;
  if (!(std::cin >> value)) {
    if (std::cin.eof()) platform::fatal("the input ends before %s", what);
    platform::fatal("%s is not a 32-bit integer", what);
  }
  return value;
}
