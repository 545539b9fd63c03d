// Reads the whole test and prints 0.
#include "platform.h"
#include "row_table.h"

int program_main(int, char**) {
  return drive(read_rows, nullptr);
}
