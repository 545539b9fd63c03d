// Shortest unique substrings by polynomial hashes modulo 10^18 + 3 and a
// bisection on the answer length of each line (hash_bisection.h); candidates
// of one length are ordered by their prefix hashes and signed bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "hash_bisection.h"
#include "line_set.h"
#include "platform.h"
#include "prefix_hashes.h"

namespace {

constexpr int64_t HASH_MODULUS = 1000000000000000003;
constexpr int64_t HASH_BASE = 31;

std::vector<std::string> lines;
PrefixHashes hashes;

// a·b mod M for |a|, |b| < M, in 0 .. M − 1. The quotient estimated in the
// 80-bit format (exact for M) is within one of the true one, so the product
// minus q·M, wrapped to 64 bits, is the true difference, which the two loops
// bring into range. The conversion to an integer truncates toward zero.
int64_t mul_mod(int64_t a, int64_t b) {
  const long double quotient =
      static_cast<long double>(a) * static_cast<long double>(b) / static_cast<long double>(HASH_MODULUS);
  const auto q = static_cast<int64_t>(quotient);
  auto r = static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b) -
                                static_cast<uint64_t>(q) * static_cast<uint64_t>(HASH_MODULUS));
  while (r < 0) r += HASH_MODULUS;
  while (r >= HASH_MODULUS) r -= HASH_MODULUS;
  return r;
}

inline int64_t substring_hash(std::size_t i, int32_t p, int32_t len) {
  return window_hash<HASH_MODULUS, mul_mod>(hashes, i, p, len);
}

// Whether the window of line i at a is smaller than the one at b (both of
// length len): the common prefix is found by bisection on prefix hashes, and
// the next bytes are compared as signed values.
bool substring_less(std::size_t i, int32_t a, int32_t b, int32_t len) {
  int32_t lo = 0;
  int32_t hi = len;
  while (lo < hi) {
    const int32_t mid = (lo + hi + 1) / 2;
    if (substring_hash(i, a, mid) == substring_hash(i, b, mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  if (lo >= len) return false;
  const std::string& s = lines[i];
  return static_cast<signed char>(s[a + lo]) < static_cast<signed char>(s[b + lo]);
}

}  // namespace

int program_main(int, char**) {
  const int32_t count = read_line_set(lines);
  build_prefix_hashes<HASH_MODULUS, HASH_BASE, mul_mod>(hashes, lines);
  answer_by_bisection<substring_hash, substring_less>(lines, count);
  return 0;
}
