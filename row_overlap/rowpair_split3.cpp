// Splits the value ids into three classes by the number d of rows holding
// them, against the budget T = n*n/160 of pair work per id: a light id adds 1
// to a pair counter for each pair of rows holding it, a near-everywhere id
// counts once for every pair and is taken back from each pair that lacks it,
// and every other id is a bit of a per-row bitset. When the ids are few
// compared with the row length, every row is one bitset over all ids instead.
#include <algorithm>

#include "platform.h"
#include "popcount_table.h"
#include "row_table.h"

namespace {

// The ValueIdTable: slot id field 0 marks an empty slot; a filled one holds
// the value's id + 1.
struct IndexSlot {
  int32_t key;
  int32_t id;
};

IndexSlot index_slots[INDEX_HASH_SLOTS];
int32_t distinct_count = 0;
// RowsOfValue: the rows holding each id, ascending, one entry per cell.
std::vector<std::vector<int32_t>> rows_of_value;

int32_t index_value(int32_t x) {
  int32_t slot = x % INDEX_HASH_SLOTS;
  for (int32_t probes = 0; probes < INDEX_HASH_SLOTS; ++probes) {
    if (index_slots[slot].id == 0) {
      index_slots[slot] = {x, ++distinct_count};
      return distinct_count - 1;
    }
    if (index_slots[slot].key == x) return index_slots[slot].id - 1;
    if (++slot == INDEX_HASH_SLOTS) slot = 0;
  }
  platform::fatal("more than %d distinct values", INDEX_HASH_SLOTS);
}

// Ids are handed out in row-major order of first occurrence.
void read_and_index_rows() {
  read_rows();
  for (int32_t i = 0; i < table.n; ++i)
    for (int32_t& cell : table.rows[i]) {
      require_value_in_range(cell, 0, INT32_MAX, i);
      cell = index_value(cell);
    }
  std::vector<int32_t> holders(distinct_count);
  for (const auto& row : table.rows)
    for (int32_t x : row) ++holders[x];
  rows_of_value.assign(distinct_count, {});
  for (int32_t x = 0; x < distinct_count; ++x) rows_of_value[x].reserve(holders[x]);
  for (int32_t b = 0; b < table.n; ++b)
    for (int32_t x : table.rows[b]) rows_of_value[x].push_back(b);
}

// Rows of `words` 32-bit words, row-major; bit i of a row is bit i % 32 of
// word i / 32. A row that repeats a value toggles its bit back off.
struct RowBitset {
  int32_t words;
  std::vector<uint32_t> bits;
  RowBitset(int32_t rows, int32_t words_per_row) : words(words_per_row), bits(size_t(rows) * words_per_row) {}
  void toggle(int32_t row, int32_t i) { bits[size_t(row) * words + i / 32] ^= uint32_t{1} << (i % 32); }
  int32_t common(const PopcountTable& popcount, int32_t a, int32_t b) const {
    return popcount.common(&bits[size_t(a) * words], &bits[size_t(b) * words], words);
  }
};

// The bits of the heavy ids, by their position in heavy_ids.
using HeavyBitset = RowBitset;

void solve_all_pairs_bitsets() {
  int32_t n = table.n;
  answer = 0;
  RowBitset row_bits(n, (distinct_count >> 5) + 1);
  for (int32_t r = 0; r < n; ++r)
    for (int32_t x : table.rows[r]) row_bits.toggle(r, x);
  static const PopcountTable popcount;
  for (int32_t a = 0; a < n; ++a)
    for (int32_t b = a + 1; b < n; ++b) answer = std::max(answer, row_bits.common(popcount, a, b) + 1);
}

void solve_three_way() {
  int32_t n = table.n;
  if (distinct_count / 32 < table.m / 8) {
    solve_all_pairs_bitsets();
    return;
  }
  if (n > MAX_SQUARED_ROWS)
    platform::fatal("%d rows: at most %d rows fit the pair counts of the three-class split", n,
                    MAX_SQUARED_ROWS);
  int32_t pair_budget = n * n / 160;
  // The PairCountMatrix, [a][b] with a < b; a repeated value may also touch
  // [a][a], which is never read.
  std::vector<int32_t> pair_count(size_t(n) * n);
  auto pair_at = [&](int32_t a, int32_t b) -> int32_t& { return pair_count[size_t(a) * n + b]; };
  int32_t base_count = 0;
  std::vector<int32_t> heavy_ids;
  std::vector<char> holds(n);
  std::vector<int32_t> lacking_rows;
  for (int32_t x = 0; x < distinct_count; ++x) {
    const auto& list = rows_of_value[x];
    int64_t d = static_cast<int64_t>(list.size());
    if (d * (d - 1) / 2 < pair_budget) {
      for (size_t p = 0; p < list.size(); ++p)
        for (size_t q = p + 1; q < list.size(); ++q) ++pair_at(list[p], list[q]);
    } else if ((n - d) * d + (n - d - 1) * (n - d) / 2 < pair_budget) {
      std::fill(holds.begin(), holds.end(), 0);
      for (int32_t r : list) holds[r] = 1;
      lacking_rows.clear();
      for (int32_t r = 0; r < n; ++r)
        if (!holds[r]) lacking_rows.push_back(r);
      // Rows of distinct values leave exactly n - d lacking rows.
      size_t lacking = static_cast<size_t>(std::clamp<int64_t>(n - d, 0, int64_t(lacking_rows.size())));
      ++base_count;
      for (size_t i = 0; i < lacking; ++i)
        for (size_t k = i + 1; k < lacking; ++k) --pair_at(lacking_rows[i], lacking_rows[k]);
      for (size_t i = 0; i < lacking; ++i)
        for (int32_t s : list) {
          int32_t r = lacking_rows[i];
          --pair_at(std::min(r, s), std::max(r, s));
        }
    } else {
      heavy_ids.push_back(x);
    }
  }
  int32_t heavy = static_cast<int32_t>(heavy_ids.size());
  HeavyBitset heavy_bits(n, heavy / 32 + 1);
  for (int32_t i = 0; i < heavy; ++i)
    for (int32_t r : rows_of_value[heavy_ids[i]]) heavy_bits.toggle(r, i);
  static const PopcountTable popcount;
  answer = 0;
  for (int32_t a = 0; a < n; ++a)
    for (int32_t b = a + 1; b < n; ++b)
      answer = std::max(answer, base_count + pair_at(a, b) + heavy_bits.common(popcount, a, b) + 1);
}

}  // namespace

int program_main(int, char**) {
  return drive(read_and_index_rows, solve_three_way);
}
