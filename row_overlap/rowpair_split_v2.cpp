// The light/heavy split with the light work weighed once.
#include "platform.h"
#include "split_rows.h"

int program_main(int, char**) {
  return run_split(SPLIT_V2);
}
