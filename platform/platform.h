// Services every program gets from the platform layer: the large stack its
// body runs on, the assertion report, the fatal input error and the
// top-level handling of standard-library exceptions.
//
// A deliverable defines `program_main`; the layer's `main` runs it on one
// thread with a reserve of PLATFORM_STACK_BYTES and waits for it.
#pragma once

#include <cstddef>

int program_main(int argc, char** argv);

namespace platform {

// The deliverable's name, as the build gives it.
const char* program_name();

// Writes "<name>: <file>:<line>: Assertion `<expr>' failed." to standard
// error and ends the program with status 3 (an orderly exit, not a signal).
[[noreturn]] void report_failed_check(const char* expr, const char* file, int line);

// Writes "<name>: error: <message>" to standard error and exits with status 1.
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform

// The programs' internal consistency check. Never compiled out.
#define CHECK(expr)                               \
  (static_cast<bool>(expr) ? static_cast<void>(0) \
                           : ::platform::report_failed_check(#expr, __FILE__, __LINE__))
