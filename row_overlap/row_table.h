// The row table shared by the row-overlap programs: the test is a header
// "n m" followed by n rows of m integers, the values of one row distinct.
// Every program prints one line: 1 plus the largest number of values that two
// rows share (0 when there are fewer than two rows), or its own figure.
#pragma once

#include <cstdint>
#include <vector>

// Capacities. Each program states which of them bound its input.
constexpr int32_t FEW_ROWS_LIMIT = 2000;     // largest n of the row-list and light/heavy methods
constexpr int32_t MAX_ROWS = 10000;          // rows of the fixed tables
constexpr int32_t MAX_COLUMNS = 2000;        // values per row of the fixed table
constexpr int32_t LINE_BUFFER_SIZE = 40000;  // a row line, its line end and the closing NUL
constexpr int32_t HASH_SLOTS = 4000000;
constexpr int32_t HASH_MULTIPLIER = 17239;
constexpr int32_t INDEX_HASH_SLOTS = 4000003;
constexpr int32_t ROW_BITS = 224;  // bits of a fixed-width row bitset (seven words)
constexpr int32_t ROW_WORDS = 7;
constexpr int32_t LIST_ROW_BITS = 200;  // values 1..200 of the many-rows bitsets of the list solver
constexpr int32_t HEAVY_WORDS = 401;
constexpr int32_t MAX_MARKED_VALUE = 1000000;
// Rows of a growable table of empty rows (m = 0): those are made from the
// header alone, 24 bytes a row, so their number is bounded by memory. Rows of
// values need no bound of their own: each is made as its values arrive.
constexpr int32_t MAX_EMPTY_ROWS = 1 << 27;
// The three-way split forms n*n in 32 bits.
constexpr int32_t MAX_SQUARED_ROWS = 46340;

// n rows of m values, row-major in input order.
struct RowTable {
  int32_t n = 0;
  int32_t m = 0;
  std::vector<std::vector<int32_t>> rows;
};

extern RowTable table;
extern int32_t answer;

// Reads the header with `format` (two %d conversions) into n and m, and
// refuses a missing header, a negative count or more than max_rows rows.
void read_header(const char* format, int32_t& n, int32_t& m, int32_t max_rows);

// Reads one value with "%d"; refuses the test when the value is missing or
// not a number (row is 0-based, reported 1-based).
int32_t read_value(int32_t row);

// Makes the table n rows of the next n*m values, read with "%d".
void read_row_values(int32_t n, int32_t m);

// Refuses a value outside lo..hi.
void require_value_in_range(int32_t value, int32_t lo, int32_t hi, int32_t row);

// The header with "%d %d", then n rows of m values with "%d".
void read_rows();
// The same by stream extraction, with the standard streams unsynchronised
// and standard input untied from standard output.
void read_rows_stream();

void print_answer(int32_t value);

// The entry point of the programs that read the whole table, then solve:
// runs both (solve may be null: the answer stays 0), then prints `answer`.
int drive(void (*read)(), void (*solve)());
