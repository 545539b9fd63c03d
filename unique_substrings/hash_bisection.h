// The length bisection of the hashed line-set solvers.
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
//
// A solver supplies its window hash, hash(i, p, len) of the window of line i
// at p of length len, and its candidate order, less(i, a, b, len) for two
// windows of line i of length len.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "line_set.h"

using WindowHash = int64_t (*)(std::size_t i, int32_t p, int32_t len);
using WindowLess = bool (*)(std::size_t i, int32_t a, int32_t b, int32_t len);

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

inline void owner_table_reset(OwnerTable& table, std::size_t entries) {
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

inline std::size_t owner_slot(const OwnerTable& table, int64_t key) {
  std::size_t slot = (static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> table.shift;
  while (table.owners[slot] != EMPTY_SLOT && table.keys[slot] != key) slot = (slot + 1) & table.mask;
  return slot;
}

inline void owner_table_add(OwnerTable& table, int64_t key, int32_t line) {
  const std::size_t slot = owner_slot(table, key);
  if (table.owners[slot] == EMPTY_SLOT) {
    table.keys[slot] = key;
    table.owners[slot] = line;
  } else if (table.owners[slot] != line) {
    table.owners[slot] = SHARED;
  }
}

template <WindowHash hash>
void table_windows(OwnerTable& table, const std::vector<std::string>& lines, int32_t len) {
  std::size_t windows = 0;
  for (const std::string& s : lines) {
    if (static_cast<int32_t>(s.size()) >= len) windows += s.size() - len + 1;
  }
  owner_table_reset(table, windows);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    const auto last = static_cast<int32_t>(lines[j].size()) - len;
    for (int32_t p = 0; p <= last; ++p) owner_table_add(table, hash(j, p, len), static_cast<int32_t>(j));
  }
}

// One line's bisection: every length up to lo has no candidate (lo = 0 at the
// start), hi has one or is the line's length plus one, and best is the
// candidate found at hi (-1 while none). The search is over once hi = lo + 1,
// as an empty line's is from the start.
struct LengthSearch {
  int32_t lo;
  int32_t hi;
  int32_t best;
};

// The smallest window of line i of length len whose hash no other line holds
// (the first position among equal ones), or -1.
template <WindowHash hash, WindowLess less>
int32_t best_candidate(const OwnerTable& table, const std::vector<std::string>& lines, std::size_t i,
                       int32_t len) {
  int32_t cand = -1;
  const auto last = static_cast<int32_t>(lines[i].size()) - len;
  for (int32_t p = 0; p <= last; ++p) {
    if (table.owners[owner_slot(table, hash(i, p, len))] != static_cast<int32_t>(i)) continue;
    if (cand == -1 || less(i, p, cand, len)) cand = p;
  }
  return cand;
}

template <WindowHash hash, WindowLess less>
std::vector<LengthSearch> search_lengths(const std::vector<std::string>& lines) {
  std::vector<LengthSearch> searches;
  for (std::size_t i = 0; i < lines.size(); ++i)
    searches.push_back({0, static_cast<int32_t>(lines[i].size()) + 1, -1});
  OwnerTable table;
  std::vector<std::pair<int32_t, int32_t>> steps;
  for (;;) {
    steps.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const LengthSearch& search = searches[i];
      if (search.hi - search.lo > 1) steps.emplace_back((search.lo + search.hi) / 2, static_cast<int32_t>(i));
    }
    if (steps.empty()) return searches;
    std::sort(steps.begin(), steps.end());
    for (std::size_t k = 0; k < steps.size(); ++k) {
      const int32_t len = steps[k].first;
      if (k == 0 || steps[k - 1].first != len) table_windows<hash>(table, lines, len);
      LengthSearch& search = searches[steps[k].second];
      const int32_t cand = best_candidate<hash, less>(table, lines, steps[k].second, len);
      if (cand != -1) {
        search.hi = len;
        search.best = cand;
      } else {
        search.lo = len;
      }
    }
  }
}

// Runs the bisections of all lines and writes each line's answer (the window
// found at the shortest length, or "?"), then "?" for the `count` - stored
// lines the input did not hold.
template <WindowHash hash, WindowLess less>
void answer_by_bisection(const std::vector<std::string>& lines, int32_t count) {
  const std::vector<LengthSearch> searches = search_lengths<hash, less>(lines);
  write_answers(lines.size(), count, [&](std::size_t i) {
    const LengthSearch& search = searches[i];
    return search.best == -1 ? std::string_view() : std::string_view(lines[i]).substr(search.best, search.hi);
  });
}
