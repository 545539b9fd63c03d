/*
 * Hands out dense ids from a global linear-probing table that keeps its state between calls, so
 * clear_value_ids must run before the first lookup. The phase timer and the two-row answer never
 * touch that table.
 */
#include "value_ids.h"

#include <cstdio>
#include <ctime>
#include <set>

#include "platform.h"

int32_t slot_key[HASH_SLOTS];
int32_t slot_id[HASH_SLOTS];
int32_t distinct_count = 0;

namespace {

double last_log_clock = 0;

// The processor clock in whole milliseconds.
double clock_milliseconds() {
  return static_cast<double>(std::clock() / (CLOCKS_PER_SEC / 1000));
}

}  // namespace

void clear_value_ids() {
  // Zero-initialized keys would read as occupied by the value 0; slot_id needs no reset, being
  // read only once its key is set.
  for (int32_t& key : slot_key) key = -1;
  distinct_count = 0;
}

int32_t lookup_value_id(int32_t x) {
  int64_t slot = int64_t{x} * HASH_MULTIPLIER % HASH_SLOTS;
  // A full table has no empty slot to end the probe for a new value.
  for (int32_t probes = 0; probes < HASH_SLOTS; ++probes) {
    if (slot_key[slot] == -1) {
      slot_key[slot] = x;
      slot_id[slot] = distinct_count;
      return distinct_count++;
    }
    if (slot_key[slot] == x) return slot_id[slot];
    if (++slot == HASH_SLOTS) slot = 0;
  }
  platform::fatal("more than %d distinct values", HASH_SLOTS);
}

void log_phase(const char* word) {
  double seconds = (clock_milliseconds() - last_log_clock) / 1000;
  std::fprintf(stderr, "%s %g\n", word, seconds);
  std::fflush(stderr);
  last_log_clock = clock_milliseconds();
}

void solve_two_rows(int32_t m) {
  int32_t result = 1;
  if (m >= 1) {
    std::set<int32_t> first;
    for (int32_t k = 0; k < m; ++k) first.insert(read_value(0));
    // Repeats in the second row each count: rows 5 6 and 5 5 give 1 + 2 = 3.
    for (int32_t k = 0; k < m; ++k) result += first.count(read_value(1)) > 0;
  }
  print_answer(result);
}
