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

// The first word of the input as an unsigned 64-bit decimal number; anything
// after that word is left unread.
uint64_t read_n() {
  int c = skip_white_space();
  if (c == EOF) platform::fatal("no number on standard input");
  uint64_t n = 0;
  for (; c != EOF && !std::isspace(c); c = std::getchar()) {
    if (c < '0' || c > '9') platform::fatal("N must be an unsigned decimal number");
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
