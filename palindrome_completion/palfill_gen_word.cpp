// Prints a random word: palfill_gen_word LENGTH ALPHABET_SIZE SEED.
#include "random_word.h"

int program_main(int argc, char** argv) {
  const GeneratorArguments args = ReadGeneratorArguments(argc, argv);
  WriteLine(RandomWord(args.length, args.alphabet_size));
  return 0;
}
