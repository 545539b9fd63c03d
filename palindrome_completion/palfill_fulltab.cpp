// Centre search with the full-table aligner, checking its own answer.
#include "drivers.h"

int program_main(int, char**) {
  return RunSelfCheckingDriver();
}
