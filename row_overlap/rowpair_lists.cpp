// Up to FEW_ROWS_LIMIT rows: the list of rows holding each value, with the
// list of a value held by more than half of the rows replaced by the rows
// lacking it, then a scan from the last row down counting, for every earlier
// row, the values it shares with the current one. Above it: one bitset over
// the values 1..200 per row, compared pair by pair.
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform.h"
#include "popcount_table.h"
#include "row_table.h"

namespace {

// A value's list: ascending row numbers, of the rows holding the value or,
// once the value is complemented (`ComplementedValues`), of the rows lacking
// it. The scan only ever removes entries from the back, so each entry is
// removed at most once.
struct ValueRows {
  std::vector<int32_t> rows;
  bool complemented = false;
};

// Map nodes never move, so every cell keeps a pointer to its value's list.
using RowsOfValue = std::unordered_map<int32_t, ValueRows>;
RowsOfValue rows_of_value;
std::vector<std::vector<ValueRows*>> cell_lists;

// Bit x - 1 of a row is set when the row holds x.
using RowBitset = uint32_t[ROW_WORDS];
RowBitset row_bits[MAX_ROWS];

void complement_frequent_values(int32_t n) {
  std::vector<char> holds(n);
  for (auto& [value, list] : rows_of_value) {
    if (static_cast<int64_t>(list.rows.size()) <= n / 2) continue;
    list.complemented = true;
    std::fill(holds.begin(), holds.end(), 0);
    for (int32_t r : list.rows) holds[r] = 1;
    list.rows.clear();
    for (int32_t r = 0; r < n; ++r)
      if (!holds[r]) list.rows.push_back(r);
  }
}

int32_t solve_by_lists(int32_t n, int32_t m) {
  read_row_values(n, m);
  rows_of_value.reserve(std::min<int64_t>(int64_t{n} * m, 1 << 24));
  cell_lists.assign(n, {});
  for (int32_t i = 0; i < n; ++i)
    for (int32_t x : table.rows[i]) {
      ValueRows& list = rows_of_value[x];
      list.rows.push_back(i);
      cell_lists[i].push_back(&list);
    }
  complement_frequent_values(n);

  int32_t best = 1;
  std::vector<int32_t> present_counts, absent_counts;
  for (int32_t g = n - 1; g >= 0; --g) {
    present_counts.assign(g, 0);
    absent_counts.assign(g, 0);
    int32_t base_count = 1;
    for (ValueRows* list : cell_lists[g]) {
      auto& rows = list->rows;
      while (!rows.empty() && rows.back() >= g) rows.pop_back();
      if (list->complemented) {
        ++base_count;
        for (int32_t r : rows) ++absent_counts[r];
      } else {
        for (int32_t r : rows) ++present_counts[r];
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
  static const PopcountTable popcount;
  int32_t best = 0;
  for (int32_t a = 0; a < n - 1; ++a)
    for (int32_t b = a + 1; b < n; ++b) {
      int32_t s = popcount.common(row_bits[a], row_bits[b], ROW_WORDS);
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
