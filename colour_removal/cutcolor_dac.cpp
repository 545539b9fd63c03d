// Exact colour-removal list by divide and conquer over the timeline, with a
// union-find whose finds change nothing, so every rollback is exact.
#include "dac_solver.h"
#include "platform.h"
#include "rollback_union_find.h"

int32_t uf_find(int32_t x) {
  while (uf.parent[x] != x) x = uf.parent[x];
  return x;
}

int program_main(int, char**) {
  return run_dac_driver();
}
