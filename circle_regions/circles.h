// Two families of concentric circles: the test every region counter reads,
// and the tests on one pair of circles (a first-family circle of radius r
// against a second-family circle of radius R) in exact integer and in
// tolerance form.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"

// One family as read: its centre and its radii in input order. The first
// family's circles are numbered 0..n-1, the second family's 0..m-1.
template <class T>
struct CircleFamily {
  T x = 0;
  T y = 0;
  std::vector<T> radii;
};

enum CircleRelation : int32_t {
  Apart = 0,         // each outside the other, not touching
  SecondInside = 1,  // the second-family circle strictly inside the first-family one
  Meeting = 2,       // crossing or touching; two equal circles on one centre too
  FirstInside = 3,   // the first-family circle strictly inside the second-family one
};

// The margin of every comparison of the extended-precision counters.
constexpr double TOLERANCE = 1e-12;

// Exact forms: d2 is the squared centre distance. With radii of at least 1
// below 2^31 and d2 <= 2^63 every square below is exact.
CircleRelation circle_relation(uint64_t d2, int32_t r, int32_t R);
bool circles_touch(uint64_t d2, int32_t r, int32_t R);

// Tolerance forms: d is the centre distance; pairs within TOLERANCE of
// touching touch.
CircleRelation circle_relation(long double d, long double r, long double R);
bool circles_touch(long double d, long double r, long double R);

// dx = x1 - x2 and dy = y1 - y2 of the two centres; the input is refused
// unless both fit in 32 bits.
std::pair<int32_t, int32_t> centre_differences(const CircleFamily<int32_t>& first,
                                               const CircleFamily<int32_t>& second);

// dx*dx + dy*dy, exact in 64 bits.
uint64_t squared_centre_distance(const CircleFamily<int32_t>& first, const CircleFamily<int32_t>& second);

// Readers of one whitespace-delimited value; input that ends early or holds
// something else is refused, naming `what`.
int32_t read_int32(const char* what);
long double read_real(const char* what);
int32_t read_count_from_stream(const char* what);

enum class RadiusOrder { Any, Ascending };

// Reads "x y count radius..." for one family and refuses what lies outside
// the counters' domain: a negative count, more than `capacity` circles with
// the `circles_before` already read, a radius below 1, two equal radii, or
// (when `order` asks for it) radii out of ascending order. `which` is "first"
// or "second".
template <class T, class ReadValue, class ReadCount>
CircleFamily<T> read_family(const char* which, int64_t circles_before, int64_t capacity, RadiusOrder order,
                            ReadValue read_value, ReadCount read_count) {
  CircleFamily<T> family;
  family.x = read_value("a centre coordinate");
  family.y = read_value("a centre coordinate");
  const int32_t count = read_count("a circle count");
  if (count < 0) platform::fatal("the %s family's circle count %d is negative", which, count);
  if (circles_before + count > capacity) {
    platform::fatal("%lld circles in all: more than the capacity of %lld",
                    static_cast<long long>(circles_before + count), static_cast<long long>(capacity));
  }
  const std::string radius_what = std::string("a radius of the ") + which + " family";
  for (int32_t i = 0; i < count; ++i) {
    const T radius = read_value(radius_what.c_str());
    if (!(radius >= 1)) platform::fatal("a radius of the %s family is below 1", which);
    family.radii.push_back(radius);
  }
  std::vector<T> sorted;
  if (order == RadiusOrder::Ascending) {
    if (!std::is_sorted(family.radii.begin(), family.radii.end())) {
      platform::fatal("the radii of the %s family must be in ascending order", which);
    }
  } else {
    sorted = family.radii;
    std::sort(sorted.begin(), sorted.end());
  }
  const std::vector<T>& ascending = order == RadiusOrder::Ascending ? family.radii : sorted;
  if (std::adjacent_find(ascending.begin(), ascending.end()) != ascending.end()) {
    platform::fatal("the %s family holds two circles of the same radius", which);
  }
  return family;
}
