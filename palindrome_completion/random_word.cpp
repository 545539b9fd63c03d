/*
 * Turns command-line numbers into a random word's parameters and draws its letters.
 * ReadGeneratorArguments must run before RandomWord, because it seeds the rand() sequence that the
 * letters come from.
 */
#include "random_word.h"

#include <cstdio>
#include <cstdlib>

#include "platform.h"

namespace {

[[noreturn]] void RefuseArguments(const char* why) {
  platform::fatal("%s; usage: %s LENGTH ALPHABET_SIZE SEED (ALPHABET_SIZE at least 1)", why,
                  platform::program_name());
}

}  // namespace

int32_t ParseNumber(const char* text) {
  uint32_t v = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // Unsigned arithmetic makes overflow wrap instead of being undefined. "-1" gives -3 for the
    // sign, then -30 + 1 = -29.
    v = v * 10u + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*c)) - 48);
  }
  return static_cast<int32_t>(v);
}

std::string RandomWord(int32_t n, int32_t k) {
  if (n <= 0) return std::string();
  if (k == 0) RefuseArguments("alphabet size 0 leaves no letter to draw");
  std::string word(static_cast<std::size_t>(n), 'a');
  for (char& letter : word) {
    // A negative k still gives d >= 0, because the remainder takes the sign of rand().
    const auto d = static_cast<uint32_t>(std::rand() % k);
    letter = static_cast<char>(static_cast<unsigned char>((97u + d) & 0xFFu));
  }
  return word;
}

GeneratorArguments ReadGeneratorArguments(int argc, char** argv) {
  if (argc < 4) RefuseArguments("missing argument");
  std::srand(static_cast<unsigned>(ParseNumber(argv[3])));
  return GeneratorArguments{ParseNumber(argv[1]), ParseNumber(argv[2])};
}

void WriteLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}
