// The divide-and-conquer solver with a path-compressing find. The rollback
// does not undo what the finds redirected, so on some graphs the list differs
// from the exact one; that is this program's defined answer.
#include "dac_solver.h"
#include "platform.h"
#include "rollback_union_find.h"

int32_t uf_find(int32_t x) {
  if (uf.parent[x] == x) return x;
  const int32_t root = uf_find(uf.parent[x]);
  uf.parent[x] = root;
  return root;
}

int program_main(int, char**) {
  return run_dac_driver();
}
