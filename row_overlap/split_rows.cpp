#include "split_rows.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform.h"
#include "popcount_table.h"
#include "row_table.h"
#include "value_ids.h"

namespace {

constexpr int32_t MAX_ENTRIES = FEW_ROWS_LIMIT * MAX_COLUMNS;
constexpr int32_t HEAVY_BITS = 32 * HEAVY_WORDS;

// Row j, position k; after hashing each cell holds its value's id.
int32_t cells[MAX_ROWS][MAX_COLUMNS];
char line_buffer[LINE_BUFFER_SIZE];
int32_t id_frequency[HASH_SLOTS];

// RowsOfValue, counting-sorted: the rows of every id, grouped by id in
// ascending row order; the entries of id are
// row_of_entry[first_entry[id] .. first_entry[id + 1] - 1].
int32_t row_of_entry[MAX_ENTRIES];
int32_t first_entry[HASH_SLOTS + 1];
int32_t next_entry[HASH_SLOTS + 1];
// A light id is enumerated from here by the version that copies its entries;
// sized for every entry, since a row line may repeat a value.
int32_t light_scratch[MAX_ENTRIES];

int32_t heavy_index[HASH_SLOTS];
// [a][b], a <= b: the light ids rows a and b both hold.
using PairCountMatrix = int32_t[FEW_ROWS_LIMIT][FEW_ROWS_LIMIT];
// One row's bits: of its heavy ids by heavy_index, or of all its ids.
using HeavyBitset = uint32_t[HEAVY_WORDS];
using RowBitset = uint32_t[ROW_WORDS];

PairCountMatrix pair_count;
HeavyBitset heavy_bits[FEW_ROWS_LIMIT];
RowBitset row_bits[MAX_ROWS];

int32_t n = 0;
int32_t m = 0;

// A bounded line read that keeps the line end; returns the characters read,
// 0 at the end of the input. A line too long for the buffer is refused rather
// than read in pieces that would pass for further rows.
int32_t read_line(int32_t row) {
  int32_t length = 0;
  while (length < LINE_BUFFER_SIZE - 1) {
    int c = getchar_unlocked();
    if (c == EOF) break;
    line_buffer[length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (length == LINE_BUFFER_SIZE - 1 && line_buffer[length - 1] != '\n') {
    int c = getchar_unlocked();
    if (c != EOF)
      platform::fatal("row %d: the line is longer than %d characters", row + 1, LINE_BUFFER_SIZE - 1);
  }
  line_buffer[length] = '\0';
  return length;
}

// Stores a value when the character after its last digit arrives: so two
// separators in a row store a 0 between them, and the part of the line after
// the m-th value is ignored. A number ending the input without a line end is
// stored too.
void read_row_line(int32_t j) {
  int32_t length = read_line(j);
  if (length == 0 && m > 0) platform::fatal("the input ends before row %d", j + 1);
  if (m == 0 || line_buffer[0] == '\0') return;
  int32_t k = 0;
  int64_t v = 0;
  bool in_number = false;
  int32_t i = 0;
  for (; i < length && line_buffer[i] != '\0' && k < m; ++i) {
    char ch = line_buffer[i];
    if (ch >= '0' && ch <= '9') {
      v = 10 * v + (ch - '0');
      if (v > INT32_MAX) platform::fatal("row %d: a value above %d", j + 1, INT32_MAX);
      in_number = true;
    } else {
      cells[j][k++] = static_cast<int32_t>(v);
      v = 0;
      in_number = false;
    }
  }
  if (i == length && k < m && in_number) cells[j][k] = static_cast<int32_t>(v);
}

void hash_cells() {
  for (int32_t j = 0; j < n; ++j)
    for (int32_t k = 0; k < m; ++k) {
      int32_t id = lookup_value_id(cells[j][k]);
      if (n > FEW_ROWS_LIMIT && distinct_count > ROW_BITS)
        platform::fatal("more than %d distinct values in a table of more than %d rows", ROW_BITS,
                        FEW_ROWS_LIMIT);
      ++id_frequency[id];
      cells[j][k] = id;
    }
}

int32_t solve_many_rows() {
  for (int32_t j = 0; j < n; ++j)
    for (int32_t k = 0; k < m; ++k) row_bits[j][cells[j][k] / 32] |= uint32_t{1} << (cells[j][k] % 32);
  static const PopcountTable popcount;
  int32_t best = -1;
  for (int32_t a = 0; a < n; ++a)
    for (int32_t b = a + 1; b < n; ++b) {
      int32_t s = popcount.common(row_bits[a], row_bits[b], ROW_WORDS);
      if (s > best) best = s;
    }
  return best;
}

// Among the ends of the runs of equal frequencies, the light limit whose
// modelled cost is lowest: the light ids' pair enumerations, weighted, plus
// one word AND per pair of rows for every 32 heavy ids. 0 (all heavy) when no
// split beats keeping every id in the bitsets.
int32_t choose_threshold(int32_t distinct, int32_t weight) {
  std::vector<int32_t> sorted(id_frequency, id_frequency + distinct);
  std::sort(sorted.begin(), sorted.end());
  int64_t pairs = int64_t{n} * (n - 1) / 2;
  int64_t best_cost = pairs * (distinct + 31) / 32;
  int32_t light_limit = 0;
  int64_t light_work = 0;
  for (int32_t i = 1; i <= distinct; ++i) {
    int64_t c = sorted[i - 1];
    light_work += c * (c - 1) / 2;
    if (i == distinct || c < sorted[i]) {
      int64_t cost = weight * light_work + pairs * ((distinct + 31 - i) >> 5);
      if (cost < best_cost) {
        best_cost = cost;
        light_limit = static_cast<int32_t>(c + 1);
      }
    }
  }
  return light_limit;
}

void sort_rows_by_id(int32_t distinct) {
  first_entry[0] = 0;
  for (int32_t id = 0; id < distinct; ++id) first_entry[id + 1] = first_entry[id] + id_frequency[id];
  std::copy(first_entry, first_entry + distinct, next_entry);
  for (int32_t j = 0; j < n; ++j)
    for (int32_t k = 0; k < m; ++k) row_of_entry[next_entry[cells[j][k]]++] = j;
}

void count_light_pairs(const int32_t* rows, int32_t count) {
  for (int32_t p = 0; p < count; ++p)
    for (int32_t q = p + 1; q < count; ++q) ++pair_count[rows[p]][rows[q]];
}

int32_t solve_light_heavy(const SplitVersion& version, int32_t distinct) {
  sort_rows_by_id(distinct);
  int32_t light_limit = choose_threshold(distinct, version.light_weight);
  int32_t heavy = 0;
  for (int32_t id = 0; id < distinct; ++id) heavy += id_frequency[id] >= light_limit;
  if (heavy > HEAVY_BITS)
    platform::fatal("the split keeps %d frequent values; at most %d are accepted", heavy, HEAVY_BITS);
  if (version.writes_light_limit) {
    std::fprintf(stderr, "%d\n", light_limit);
    std::fflush(stderr);
    log_phase("get magic");
  }

  heavy = 0;
  for (int32_t id = 0; id < distinct; ++id) {
    int32_t count = id_frequency[id];
    if (count >= light_limit) {
      heavy_index[id] = heavy++;
    } else if (version.copies_light_entries) {
      std::copy(row_of_entry + first_entry[id], row_of_entry + first_entry[id + 1], light_scratch);
      count_light_pairs(light_scratch, count);
    } else {
      count_light_pairs(row_of_entry + first_entry[id], count);
    }
  }
  log_phase(version.light_phase);

  for (int32_t j = 0; j < n; ++j)
    for (int32_t k = 0; k < m; ++k) {
      int32_t id = cells[j][k];
      if (id_frequency[id] >= light_limit)
        heavy_bits[j][heavy_index[id] / 32] |= uint32_t{1} << (heavy_index[id] % 32);
    }
  if (version.heavy_phase != nullptr) log_phase(version.heavy_phase);

  static const PopcountTable popcount;
  int32_t words = (heavy + 31) / 32;
  int32_t best = -1;
  for (int32_t a = 0; a < n; ++a)
    for (int32_t b = a + 1; b < n; ++b) {
      int32_t s = pair_count[a][b] + popcount.common(heavy_bits[a], heavy_bits[b], words);
      if (s > best) best = s;
    }
  log_phase("second part");
  return best;
}

}  // namespace

int run_split(const SplitVersion& version) {
  clear_value_ids();
  read_header("%d%d\n", n, m, MAX_ROWS);
  if (n == 2) {
    solve_two_rows(m);
    return 0;
  }
  if (m > MAX_COLUMNS) platform::fatal("%d values per row: at most %d are accepted", m, MAX_COLUMNS);
  for (int32_t j = 0; j < n; ++j) read_row_line(j);
  log_phase("reading");
  hash_cells();
  log_phase("hashing");
  int32_t distinct = distinct_count;
  int32_t best = n > FEW_ROWS_LIMIT ? solve_many_rows() : solve_light_heavy(version, distinct);
  print_answer(best + 1);
  return 0;
}
