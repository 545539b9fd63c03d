// Prints a random palindrome: palfill_gen_pal LENGTH ALPHABET_SIZE SEED. Its
// first half takes the same letters as palfill_gen_word's word of that length.
#include "random_word.h"

int program_main(int argc, char** argv) {
  const GeneratorArguments args = ReadGeneratorArguments(argc, argv);
  const std::string half = RandomWord(args.length / 2, args.alphabet_size);
  std::string line = half;
  if (args.length & 1) line += RandomWord(1, args.alphabet_size);
  line.append(half.rbegin(), half.rend());
  WriteLine(line);
  return 0;
}
