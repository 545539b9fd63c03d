// Up to FEW_ROWS_LIMIT rows: the list of rows holding each value, with the
// list of a value held by more than half of the rows replaced by the rows
// lacking it, then a scan from the last row down counting, for every earlier
// row, the values it shares with the current one. Above it: one bitset over
// the values 1..200 per row, compared pair by pair.
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "platform.h"
#include "row_table.h"

namespace {

// A list's entries are ascending row numbers; the scan only ever removes
// entries from the back, so each entry is removed at most once.
std::unordered_map<int32_t, std::vector<int32_t>> rows_of_value;
std::unordered_set<int32_t> complemented_values;

uint32_t row_bits[MAX_ROWS][ROW_WORDS];

void complement_frequent_values(int32_t n) {
  std::vector<char> holds(n);
  for (auto& [value, list] : rows_of_value) {
    if (static_cast<int64_t>(list.size()) <= n / 2) continue;
    complemented_values.insert(value);
    std::fill(holds.begin(), holds.end(), 0);
    for (int32_t r : list) holds[r] = 1;
    list.clear();
    for (int32_t r = 0; r < n; ++r)
      if (!holds[r]) list.push_back(r);
  }
}

int32_t solve_by_lists(int32_t n, int32_t m) {
  read_row_values(n, m);
  for (int32_t i = 0; i < n; ++i)
    for (int32_t x : table.rows[i]) rows_of_value[x].push_back(i);
  complement_frequent_values(n);

  int32_t best = 1;
  std::vector<int32_t> present_counts, absent_counts;
  for (int32_t g = n - 1; g >= 0; --g) {
    present_counts.assign(g, 0);
    absent_counts.assign(g, 0);
    int32_t base_count = 1;
    for (int32_t v : table.rows[g]) {
      auto& list = rows_of_value[v];
      while (!list.empty() && list.back() >= g) list.pop_back();
      if (complemented_values.count(v)) {
        ++base_count;
        for (int32_t r : list) ++absent_counts[r];
      } else {
        for (int32_t r : list) ++present_counts[r];
      }
    }
    for (int32_t r = 0; r < g; ++r) {
      int32_t candidate = base_count + present_counts[r] - absent_counts[r];
      if (candidate > best) best = candidate;
    }
  }
  return best;
}

void solve_many_rows(int32_t n, int32_t m) {
  for (int32_t i = 0; i < n; ++i)
    for (int32_t j = 0; j < m; ++j) {
      int32_t x = read_value(i);
      require_value_in_range(x, 1, LIST_ROW_BITS, i);
      row_bits[i][(x - 1) / 32] |= uint32_t{1} << ((x - 1) % 32);
    }
  int32_t best = 0;
  for (int32_t a = 0; a < n - 1; ++a)
    for (int32_t b = a + 1; b < n; ++b) {
      int32_t s = 0;
      for (int32_t w = 0; w < ROW_WORDS; ++w) s += __builtin_popcount(row_bits[a][w] & row_bits[b][w]);
      if (s + 1 > best) best = s + 1;
    }
  std::printf("%d\n", best);
}

}  // namespace

int program_main(int, char**) {
  int32_t n = 0, m = 0;
  read_header("%d%d", n, m, MAX_ROWS);
  if (n == 1) {
    std::puts("0");
    return 0;
  }
  if (n <= FEW_ROWS_LIMIT)
    print_answer(solve_by_lists(n, m));
  else
    solve_many_rows(n, m);
  return 0;
}
