// Shortest unique substrings by polynomial hashes modulo 10^9 + 7 and a
// bisection on the answer length of each line (hash_bisection.h); candidates
// of one length are ordered by unsigned bytes. Different windows of six
// letters or more can share a hash here, and such a collision is part of the
// answer: it can hide a line's unique window at the length tested.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "hash_bisection.h"
#include "line_set.h"
#include "platform.h"

namespace {

constexpr int64_t HASH_MODULUS = 1000000007;
constexpr int64_t HASH_BASE = 33;

// power[k] = HASH_BASE^k mod M for k = 0 .. longest line; prefix_hash[i][k]
// is the hash of the first k bytes of line i (signed remainders, so bytes
// below the grave accent or above 127 can make entries negative).
struct PrefixHashes {
  std::vector<int64_t> power;
  std::vector<std::vector<int64_t>> prefix_hash;
};

std::vector<std::string> lines;
PrefixHashes hashes;

// The signed remainder of a·b; for |a|, |b| < M the product fits in 63 bits.
int64_t mul_mod(int64_t a, int64_t b) {
  return a * b % HASH_MODULUS;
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
// length len), comparing their bytes as unsigned values.
bool bytes_less(std::size_t i, int32_t a, int32_t b, int32_t len) {
  const std::string_view s = lines[i];
  return s.substr(a, len) < s.substr(b, len);
}

}  // namespace

int program_main(int, char**) {
  const int32_t count = read_line_set(lines);
  build_prefix_hashes();
  answer_by_bisection<substring_hash, bytes_less>(lines, count);
  return 0;
}
