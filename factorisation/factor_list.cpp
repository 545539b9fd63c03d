#include "factor_list.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>

#include "platform.h"

namespace {

int skip_white_space() {
  int c = std::getchar();
  while (c != EOF && std::isspace(c)) c = std::getchar();
  return c;
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The unsigned 64-bit decimal number the input begins with: its digits end at
// the first other character, and nothing after them is looked at.
uint64_t read_n() {
  int c = skip_white_space();
  if (c == EOF) platform::fatal("no number on standard input");
  if (!is_digit(c)) platform::fatal("N must be an unsigned decimal number");
  uint64_t n = 0;
  for (; is_digit(c); c = std::getchar()) {
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (n > (UINT64_MAX - digit) / 10) platform::fatal("N does not fit in 64 bits");
    n = n * 10 + digit;
  }
  return n;
}

}  // namespace

int run_factor_driver(Factoriser factoriser) {
  const uint64_t m = read_n() - 1;
  const FactorList factors = factoriser(m);
  std::printf("%zu\n", factors.size());
  std::fflush(stdout);
  for (size_t i = 0; i < factors.size(); ++i) {
    std::printf(i == 0 ? "%" PRIu64 : " %" PRIu64, factors[i] - 1);
  }
  std::printf("\n");
  std::fflush(stdout);
  return 0;
}
