// Shortest unique substrings by polynomial hashes modulo 10^18 + 3 and a
// bisection on the answer length of each line.
//
// A window found in no other line stays so when it is extended, so whether a
// line has a unique window of length L is monotone in L. Each bisection step
// asks, for one line and one length, which of the line's windows have a hash
// that no other line's window of that length has; equal hashes count as
// equal windows, so a collision can hide a unique window; on lines of
// letters a window's hash depends on its bytes alone, so a shared window
// never looks unique. The bisections of all lines advance together, one
// step per round, and every length tested in a round is tabled once for all
// the lines that test it: the table gives, for each hash, the one line
// holding it or SHARED, which answers "held by another line" exactly as a set
// of the other lines' hashes would.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

int64_t substring_hash(std::size_t i, int32_t p, int32_t len) {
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

constexpr int32_t EMPTY_SLOT = -2;
constexpr int32_t SHARED = -1;

// Open-addressing table from the hashes of all windows of one length to the
// line holding them: a line index, or SHARED when two lines or more do.
struct OwnerTable {
  std::vector<int64_t> keys;
  std::vector<int32_t> owners;
  uint64_t mask = 0;
  int shift = 64;
};

void owner_table_reset(OwnerTable& table, std::size_t entries) {
  std::size_t slots = 16;
  int shift = 60;
  while (slots < 2 * entries) {
    slots *= 2;
    --shift;
  }
  table.keys.assign(slots, 0);
  table.owners.assign(slots, EMPTY_SLOT);
  table.mask = slots - 1;
  table.shift = shift;
}

std::size_t owner_slot(const OwnerTable& table, int64_t key) {
  std::size_t slot = (static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> table.shift;
  while (table.owners[slot] != EMPTY_SLOT && table.keys[slot] != key) slot = (slot + 1) & table.mask;
  return slot;
}

void owner_table_add(OwnerTable& table, int64_t key, int32_t line) {
  const std::size_t slot = owner_slot(table, key);
  if (table.owners[slot] == EMPTY_SLOT) {
    table.keys[slot] = key;
    table.owners[slot] = line;
  } else if (table.owners[slot] != line) {
    table.owners[slot] = SHARED;
  }
}

void table_windows(OwnerTable& table, int32_t len) {
  std::size_t windows = 0;
  for (const std::string& s : lines) {
    if (static_cast<int32_t>(s.size()) >= len) windows += s.size() - len + 1;
  }
  owner_table_reset(table, windows);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const auto last = static_cast<int32_t>(lines[j].size()) - len;
    for (int32_t p = 0; p <= last; ++p)
      owner_table_add(table, substring_hash(j, p, len), static_cast<int32_t>(j));
  }
}

// One line's bisection: every length up to lo has no candidate (lo = 0 at the
// start), hi has one or is the line's length plus one, and best is the
// candidate found at hi (-1 while none).
struct LengthSearch {
  int32_t lo;
  int32_t hi;
  int32_t best;
};

// The smallest window of line i of length len whose hash no other line holds
// (the first position among equal ones), or -1.
int32_t best_candidate(const OwnerTable& table, std::size_t i, int32_t len) {
  int32_t cand = -1;
  const auto last = static_cast<int32_t>(lines[i].size()) - len;
  for (int32_t p = 0; p <= last; ++p) {
    if (table.owners[owner_slot(table, substring_hash(i, p, len))] != static_cast<int32_t>(i)) continue;
    if (cand == -1 || substring_less(i, p, cand, len)) cand = p;
  }
  return cand;
}

void search_lengths(std::vector<LengthSearch>& searches) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    searches.push_back({0, static_cast<int32_t>(lines[i].size()) + 1, -1});
  OwnerTable table;
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (;;) {
    steps.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LengthSearch& search = searches[i];
      if (!lines[i].empty() && search.hi - search.lo > 1) {
        steps.emplace_back((search.lo + search.hi) / 2, static_cast<int32_t>(i));
      }
    }
    if (steps.empty()) return;
    std::sort(steps.begin(), steps.end());
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const int32_t len = steps[k].first;
      if (k == 0 || steps[k - 1].first != len) table_windows(table, len);
      LengthSearch& search = searches[steps[k].second];
      const int32_t cand = best_candidate(table, steps[k].second, len);
      if (cand != -1) {
        search.hi = len;
        search.best = cand;
      } else {
        search.lo = len;
      }
    }
  }
}

}  // namespace

int program_main(int, char**) {
  const int32_t count = read_line_set(lines);
  build_prefix_hashes();
  std::vector<LengthSearch> searches;
  search_lengths(searches);
  write_answers(lines.size(), count, [&](std::size_t i) {
    const LengthSearch& search = searches[i];
    return search.best == -1 ? std::string_view() : std::string_view(lines[i]).substr(search.best, search.hi);
  });
  return 0;
}
