// The light/heavy split solver shared by its two versions. The rows are read
// as text lines into a fixed table and their values replaced by dense ids.
// Above FEW_ROWS_LIMIT rows every row is a bitset over the ids; otherwise an
// id held by fewer than the light limit of rows adds 1 to a pair counter for
// every pair of rows holding it, and every other (heavy) id is a bit of a
// per-row bitset. choose_threshold picks the light limit by a cost model that
// weighs the light ids' pair enumerations against the heavy bitsets' words.
#pragma once

#include <cstdint>

// What tells the two versions apart.
struct SplitVersion {
  int32_t light_weight;       // weight of the light work in the cost model
  bool writes_light_limit;    // the limit, then "get magic", on the phase log
  bool copies_light_entries;  // enumerates light pairs from a scratch copy
  const char* light_phase;    // logged once the light pairs are counted
  const char* heavy_phase;    // logged once the heavy bitsets are set, or null
};

constexpr SplitVersion SPLIT_V1{2, true, true, "first part", nullptr};
constexpr SplitVersion SPLIT_V2{1, false, false, "preparation", "first part"};

// The whole program: reads the test, logs its phases, prints the answer.
int run_split(const SplitVersion& version);
