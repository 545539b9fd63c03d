/*
 * Ends the program with a message on standard error, with status 3 for a failed check and 1 for a
 * fatal error. Pending output is flushed first, so it precedes the message.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform.h"

#ifndef PROGRAM_NAME
#error "PROGRAM_NAME must name the deliverable"
#endif

namespace {

void flush_output() {
  // While the streams are synchronised, cout passes its characters to stdout, so it goes first.
  std::cout.flush();
  std::fflush(stdout);
}

}  // namespace

const char* platform::program_name() {
  return PROGRAM_NAME;
}

void platform::report_failed_check(const char* expr, const char* file, int line) {
  flush_output();
  std::fprintf(stderr, "%s: %s:%d: Assertion `%s' failed.\n", PROGRAM_NAME, file, line, expr);
  std::fflush(stderr);
  std::exit(3);
}

void platform::fatal(const char* format, ...) {
  flush_output();
  std::fprintf(stderr, "%s: error: ", PROGRAM_NAME);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::exit(1);
}
