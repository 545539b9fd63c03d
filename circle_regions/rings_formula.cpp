// n + m + 1 plus the crossing pairs counted over the sorted signed radii of
// the first family: no graph and no fixed tables.
#include <algorithm>
#include <cmath>
#include <iostream>

#include "circles.h"
#include "platform.h"

namespace {

// -a(n-1), ..., -a(0), a(0), ..., a(n-1): ascending for an ascending family.
std::vector<long double> signed_radii_of(const CircleFamily<int32_t>& family) {
  std::vector<long double> signed_radii;
  signed_radii.reserve(2 * family.radii.size());
  for (auto it = family.radii.rbegin(); it != family.radii.rend(); ++it) signed_radii.push_back(-*it);
  for (const int32_t a : family.radii) signed_radii.push_back(a);
  return signed_radii;
}

// The first position whose entry is not below `bound`.
int64_t lower_bound_of(const std::vector<long double>& sorted, long double bound) {
  return std::lower_bound(sorted.begin(), sorted.end(), bound) - sorted.begin();
}

// For a second-family circle of radius f: the first-family radii a with
// D - f < a < D + f when D >= f, or f - D <= a < D + f when D < f, each
// bound with the TOLERANCE margin. The entries of the window that lie in the
// negative half cancel as many of the positive half.
int64_t crossing_window(const std::vector<long double>& signed_radii, int64_t n, long double f,
                        long double d) {
  const long double upper = (f + d) - TOLERANCE;
  const long double lower = (d - f) + TOLERANCE;
  const int64_t s = lower_bound_of(signed_radii, upper);
  const int64_t p = lower_bound_of(signed_radii, lower);
  int64_t w = s - p;
  if (p < n && s - 1 >= n) w -= 2 * std::min(s - n, n - p);
  return w;
}

}  // namespace

int program_main(int, char**) {
  const auto first =
      read_family<int32_t>("first", 0, INT64_MAX, RadiusOrder::Ascending, read_int32, read_int32);
  const auto second = read_family<int32_t>("second", 0, INT64_MAX, RadiusOrder::Any, read_int32, read_int32);
  const auto [dx, dy] = centre_differences(first, second);
  const long double d = sqrtl(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy);
  const std::vector<long double> signed_radii = signed_radii_of(first);
  const int64_t n = static_cast<int64_t>(first.radii.size());
  int64_t total = n + 1;
  for (const int32_t f : second.radii) total += crossing_window(signed_radii, n, f, d) + 1;
  std::cout << total << std::endl;
  return 0;
}
