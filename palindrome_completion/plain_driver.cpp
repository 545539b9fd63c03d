/*
 * Reads one word, passes it to MakePalindrom and prints both.
 */
#include "drivers.h"
#include "palindrome.h"
#include "word_io.h"

int RunPlainDriver() {
  const std::string S = ReadWord();
  const std::string ans = MakePalindrom(S);
  PrintAnswer(S, ans);
  return 0;
}
