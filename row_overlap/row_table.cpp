#include "row_table.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform.h"

RowTable table;
int32_t answer = 0;

namespace {

// Rows grow as their values arrive, so a header that promises more values
// than the input holds costs no more memory than the input itself.
constexpr int32_t ROW_RESERVE_LIMIT = 1 << 16;

void check_header(int32_t n, int32_t m, int32_t max_rows) {
  if (n < 0 || m < 0) platform::fatal("the header holds a negative count (n = %d, m = %d)", n, m);
  if (n > max_rows) platform::fatal("%d rows: at most %d rows are accepted", n, max_rows);
}

// Makes the n rows and fills each with m values from read_one(row). A row
// is made when its first value is due, so memory follows the input read.
template <typename ReadOne>
void fill_table(int32_t n, int32_t m, ReadOne read_one) {
  table.n = n;
  table.m = m;
  table.rows.clear();
  if (m == 0) {
    if (n > MAX_EMPTY_ROWS) platform::fatal("%d empty rows: at most %d are accepted", n, MAX_EMPTY_ROWS);
    table.rows.resize(n);
    return;
  }
  table.rows.reserve(std::min(n, ROW_RESERVE_LIMIT));
  for (int32_t i = 0; i < n; ++i) {
    auto& row = table.rows.emplace_back();
    row.reserve(std::min(m, ROW_RESERVE_LIMIT));
    for (int32_t j = 0; j < m; ++j) row.push_back(read_one(i));
  }
}

[[noreturn]] void refuse_missing_value(int32_t row) {
  platform::fatal("row %d: a value is missing or not a number", row + 1);
}

}  // namespace

void read_header(const char* format, int32_t& n, int32_t& m, int32_t max_rows) {
  if (std::scanf(format, &n, &m) != 2)
    platform::fatal("the input does not start with the two numbers n and m");
  check_header(n, m, max_rows);
}

int32_t read_value(int32_t row) {
  int32_t x;
  if (std::scanf("%d", &x) != 1) refuse_missing_value(row);
  return x;
}

void require_value_in_range(int32_t value, int32_t lo, int32_t hi, int32_t row) {
  if (value < lo || value > hi)
    platform::fatal("row %d holds %d, outside the values %d to %d", row + 1, value, lo, hi);
}

void read_row_values(int32_t n, int32_t m) {
  fill_table(n, m, read_value);
}

void read_rows() {
  int32_t n = 0, m = 0;
  read_header("%d %d", n, m, INT32_MAX);
  read_row_values(n, m);
}

void read_rows_stream() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int32_t n = 0, m = 0;
  if (!(std::cin >> n >> m)) platform::fatal("the input does not start with the two numbers n and m");
  check_header(n, m, INT32_MAX);
  // A number beyond 32 bits is read whole and kept at the nearest end of the
  // range, as extraction leaves it; only a missing value or a token that is
  // not a number is refused.
  fill_table(n, m, [](int32_t row) {
    int32_t x = 0;
    if (!(std::cin >> x)) {
      if (x != INT32_MAX && x != INT32_MIN) refuse_missing_value(row);
      std::cin.clear();
    }
    return x;
  });
}

void print_answer(int32_t value) {
  std::printf("%d\n", value);
}

int drive(void (*read)(), void (*solve)()) {
  read();
  if (solve != nullptr) solve();
  print_answer(answer);
  return 0;
}
