// Shortest unique substrings by polynomial hashes modulo 10^18 + 3 and a
// bisection on the answer length of each line (hash_bisection.h); candidates
// of one length are ordered by their prefix hashes and signed bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hash_bisection.h"
#include "line_set.h"
#include "platform.h"

namespace {

constexpr int64_t HASH_MODULUS = 1000000000000000003;
constexpr int64_t HASH_BASE = 31;

// power[k] = HASH_BASE^k mod M for k = 0 .. longest line; prefix_hash[i][k]
// is the hash of the first k bytes of line i (signed remainders, so bytes
// below the grave accent or above 127 can make entries negative).
struct PrefixHashes {
  std::vector<int64_t> power;
  std::vector<std::vector<int64_t>> prefix_hash;
};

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

int64_t letter_value(char byte) {
  return static_cast<int64_t>(static_cast<signed char>(byte)) - 96;
}

void build_prefix_hashes() {
  std::size_t longest = 0;
  for (const std::string& s : lines) longest = std::max(longest, s.size());
  hashes.power.assign(1, 1);
  for (std::size_t k = 1; k <= longest; ++k) hashes.power.push_back(mul_mod(hashes.power.back(), HASH_BASE));
  hashes.prefix_hash.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<int64_t>& prefix = hashes.prefix_hash[i];
    prefix.assign(1, 0);
    for (char byte : lines[i])
      prefix.push_back((mul_mod(prefix.back(), HASH_BASE) + letter_value(byte)) % HASH_MODULUS);
  }
}

inline int64_t substring_hash(std::size_t i, int32_t p, int32_t len) {
  const std::vector<int64_t>& prefix = hashes.prefix_hash[i];
  return (prefix[p + len] - mul_mod(prefix[p], hashes.power[len]) + HASH_MODULUS) % HASH_MODULUS;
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
  build_prefix_hashes();
  answer_by_bisection<substring_hash, substring_less>(lines, count);
  return 0;
}
