// Shortest unique substrings by polynomial hashes modulo 10^9 + 7 and a
// bisection on the answer length of each line (hash_bisection.h); candidates
// of one length are ordered by unsigned bytes. Different windows of six
// letters or more can share a hash here, and such a collision is part of the
// answer: it can hide a line's unique window at the length tested.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hash_bisection.h"
#include "line_set.h"
#include "platform.h"
#include "prefix_hashes.h"

namespace {

constexpr int64_t HASH_MODULUS = 1000000007;
constexpr int64_t HASH_BASE = 33;

std::vector<std::string> lines;
PrefixHashes hashes;

// The signed remainder of a·b; for |a|, |b| < M the product fits in 63 bits.
int64_t mul_mod(int64_t a, int64_t b) {
  return a * b % HASH_MODULUS;
}

inline int64_t substring_hash(std::size_t i, int32_t p, int32_t len) {
  return window_hash<HASH_MODULUS, mul_mod>(hashes, i, p, len);
}

// Whether the window of line i at a is smaller than the one at b (both of
// length len), comparing their bytes as unsigned values.
bool bytes_less(std::size_t i, int32_t a, int32_t b, int32_t len) {
  const std::string_view s = lines[i];
  return s.substr(a, len) < s.substr(b, len);
}

}  // namespace

int program_main(int, char**) {
  const int32_t count = read_line_set(lines);
  build_prefix_hashes<HASH_MODULUS, HASH_BASE, mul_mod>(hashes, lines);
  answer_by_bisection<substring_hash, bytes_less>(lines, count);
  return 0;
}
