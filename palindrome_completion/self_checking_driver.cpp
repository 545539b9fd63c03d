#include "alignment.h"
#include "drivers.h"
#include "palindrome.h"
#include "word_io.h"

int RunSelfCheckingDriver() {
  const std::string S = ReadWord();
  const std::string ans = MakePalindrom(S);
  PrintAnswer(S, ans);

  std::vector<int32_t> ns, matched_in_answer;
  Align(S, ans, ns, matched_in_answer);
  CHECK(ns.size() == S.size());
  const std::string& palindrom = ans;
  CHECK(IsPalindrom(palindrom));
  return 0;
}
