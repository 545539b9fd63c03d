// The light/heavy split with the light work weighed twice; writes its light
// limit on the phase log.
#include "platform.h"
#include "split_rows.h"

int program_main(int, char**) {
  return run_split(SPLIT_V1);
}
