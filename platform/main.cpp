/*
 * Runs program_main on a second thread with a large stack, so that deep recursion fits, and
 * returns its status. The thread receives a pointer to main's local ProgramRun and stores the
 * status there, so main must join it before reading the result or returning.
 */
#include <pthread.h>

#include <cstdio>
#include <exception>
#include <new>

#include "platform.h"

namespace {

// Sanitizer instrumentation makes every frame several times larger, so the
// instrumented build reserves more to allow the same recursion depth.
#ifdef PLATFORM_SANITIZED
constexpr std::size_t PLATFORM_STACK_BYTES = std::size_t{1} << 30;
#else
constexpr std::size_t PLATFORM_STACK_BYTES = std::size_t{256} << 20;
#endif

struct ProgramRun {
  int argc;
  char** argv;
  int status;
};

void* run_program(void* arg) {
  auto* run = static_cast<ProgramRun*>(arg);
  // An exception leaving a thread's start function would call std::terminate, so standard ones
  // become error messages here.
  try {
    run->status = program_main(run->argc, run->argv);
  } catch (const std::bad_alloc&) {
    platform::fatal("out of memory");
  } catch (const std::exception& e) {
    platform::fatal("%s", e.what());
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  ProgramRun run{argc, argv, 0};
  pthread_attr_t attr;
  pthread_t thread;
  if (pthread_attr_init(&attr) != 0 || pthread_attr_setstacksize(&attr, PLATFORM_STACK_BYTES) != 0 ||
      pthread_create(&thread, &attr, run_program, &run) != 0) {
    std::fprintf(stderr, "%s: error: cannot reserve the program stack\n", platform::program_name());
    return 1;
  }
  pthread_attr_destroy(&attr);
  pthread_join(thread, nullptr);
  return run.status;
}
