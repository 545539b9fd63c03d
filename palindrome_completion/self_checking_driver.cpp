#include "alignment.h"
#include "drivers.h"
#include "palindrome.h"
#include "word_io.h"

namespace {

// Ends the run when the deliverable's Align cannot hold the word against an
// answer of answer_length letters.
void RefuseUncheckable(const std::string& S, std::size_t answer_length) {
  if (!AlignFits(S.size(), answer_length)) {
    platform::fatal(
        "checking the answer to a word of %zu letters needs a larger table than this solver holds", S.size());
  }
}

}  // namespace

int RunSelfCheckingDriver() {
  const std::string S = ReadWord();
  // The answer holds the word, so its check needs at least a table of the word
  // against itself, larger than any of the search's own: a word too long for
  // that is refused before the search, an answer too long for its check
  // before anything is printed.
  RefuseUncheckable(S, S.size());
  const std::string ans = MakePalindrom(S);
  RefuseUncheckable(S, ans.size());
  PrintAnswer(S, ans);

  std::vector<int32_t> ns, matched_in_answer;
  Align(S, ans, ns, matched_in_answer);
  CHECK(ns.size() == S.size());
  const std::string& palindrom = ans;
  CHECK(IsPalindrom(palindrom));
  return 0;
}
