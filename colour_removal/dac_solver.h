// The divide-and-conquer colour-removal solver over one timeline of edge
// additions, removals and queries, with the rollback union-find. Shared by
// the deliverables that differ only in their uf_find.
#pragma once

#include <cstdint>

enum EventKind : int32_t { ADD_EDGE = 0, ASK_COLOUR = 1, REMOVE_EDGE = 2 };

struct ConnectivityEvent {
  int32_t kind;
  int32_t payload;  // the edge number, or the colour asked about
};

// Partner of an addition whose edge is never removed again; above every
// event position.
inline constexpr int32_t NEVER_REMOVED = 1000000000;

// Answers every query at positions l..r; on entry the union-find holds exactly
// the edges added before l and removed after r (or never), and it is left so.
void solve_range(int32_t l, int32_t r);

// Reads the test, solves it and prints the exact list; returns the exit status.
int run_dac_driver();
