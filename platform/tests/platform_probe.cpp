// Exercises the platform layer: `platform_probe MODE [N]`.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform.h"

namespace {

// Recursion whose frames cannot be folded into a loop.
long depth_sum(long n, volatile char* prev) {
  volatile char frame[64];
  frame[0] = static_cast<char>(n);
  if (n == 0) return prev[0];
  // The addition waits for the call to return, and the callee reads this frame's array, so every
  // level keeps its stack space.
  return depth_sum(n - 1, frame) + frame[0];
}

char* volatile escaped_block = nullptr;

}  // namespace

int program_main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const long n = argc > 2 ? std::atol(argv[2]) : 0;
  if (mode == "recurse") {
    volatile char top[1] = {0};
    std::printf("%ld\n", depth_sum(n, top));
  } else if (mode == "check") {
    std::printf("before\n");
    CHECK(n == 1);
    std::printf("after\n");
  } else if (mode == "fatal") {
    platform::fatal("value %ld out of range", n);
  } else if (mode == "alloc") {
    // The block escapes through a volatile pointer, so no compiler may drop
    // the request as unused; its size comes from the command line.
    const auto bytes = static_cast<std::size_t>(std::strtoull(argc > 2 ? argv[2] : "0", nullptr, 10));
    escaped_block = new char[bytes];
    std::printf("%p\n", static_cast<void*>(escaped_block));
  } else if (mode == "range") {
    std::string s = "abc";
    std::printf("%c\n", s.at(static_cast<std::size_t>(n)));
  } else if (mode == "status") {
    return static_cast<int>(n);
  }
  return 0;
}
