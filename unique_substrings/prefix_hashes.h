// Polynomial hashes of every prefix of every line, from which the hash of any
// window of a line follows in constant time. A hashed solver supplies its
// modulus M, its base B and its product modulo M.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// power[k] = B^k mod M for k = 0 .. longest line (the single entry 1 when
// there is no line); prefix_hash[i][k] is the hash of the first k bytes of
// line i. Entries are signed remainders, so bytes below the grave accent or
// above 127 can make them negative; on lines of letters every entry lies in
// 0 .. M - 1 and a window's hash depends on its bytes alone.
struct PrefixHashes {
  std::vector<int64_t> power;
  std::vector<std::vector<int64_t>> prefix_hash;
};

using MulMod = int64_t (*)(int64_t a, int64_t b);

// A byte's value in the polynomial: its signed 8-bit value minus 96, so a to
// z give 1 to 26.
inline int64_t letter_value(char byte) {
  return static_cast<int64_t>(static_cast<signed char>(byte)) - 96;
}

template <int64_t modulus, int64_t base, MulMod mul_mod>
void build_prefix_hashes(PrefixHashes& hashes, const std::vector<std::string>& lines) {
  std::size_t longest = 0;
  for (const std::string& s : lines) longest = std::max(longest, s.size());
  hashes.power.assign(1, 1);
  for (std::size_t k = 1; k <= longest; ++k) hashes.power.push_back(mul_mod(hashes.power.back(), base));
  hashes.prefix_hash.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<int64_t>& prefix = hashes.prefix_hash[i];
    prefix.assign(1, 0);
    for (char byte : lines[i])
      prefix.push_back((mul_mod(prefix.back(), base) + letter_value(byte)) % modulus);
  }
}

// The hash of the window of line i at p of length len. It runs in the
// innermost loops of the bisection, where GCC inlines it only when it is
// declared inline (with the solver's wrapper); as a call it makes
// uniqsub_hash64 several times slower.
template <int64_t modulus, MulMod mul_mod>
inline int64_t window_hash(const PrefixHashes& hashes, std::size_t i, int32_t p, int32_t len) {
  const std::vector<int64_t>& prefix = hashes.prefix_hash[i];
  return (prefix[p + len] - mul_mod(prefix[p], hashes.power[len]) + modulus) % modulus;
}
