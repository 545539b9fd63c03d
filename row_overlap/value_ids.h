// Pieces shared by the two light/heavy split solvers: the dense value ids,
// the phase log on standard error and the direct answer for two rows.
#pragma once

#include <cstdint>

#include "row_table.h"

// The ValueIdTable: linear probing over HASH_SLOTS slots; key -1 marks an empty slot.
// Ids are 0, 1, 2, ... in the order values are first looked up.
extern int32_t slot_key[HASH_SLOTS];
extern int32_t slot_id[HASH_SLOTS];
extern int32_t distinct_count;

void clear_value_ids();
// x >= 0. Refuses the test when a new value finds every slot taken.
int32_t lookup_value_id(int32_t x);

// Writes "word seconds" on standard error: the processor-clock seconds since
// the previous phase line (since the start for the first one).
void log_phase(const char* word);

// Reads the two rows of m values with "%d" and prints 1 plus the number of
// values of the second row that the first row holds.
void solve_two_rows(int32_t m);
