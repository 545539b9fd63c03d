// Builds the palindrome of every centre letter and of every split with the
// full-table merge and keeps the shortest: about n^3 / 3 cell updates. The
// choice rules are those of the centre search, so it prints what
// palfill_fulltab prints.
#include "alignment.h"
#include "drivers.h"
#include "palindrome.h"

// The shortest palindrome without a centre letter; the split after the last
// letter stays unless one is strictly shorter.
std::string BestEvenPalindrom(const std::string& S) {
  std::string best = S + Reversed(S);
  for (std::size_t p = 1; p < S.size(); ++p) {
    std::string candidate = PalindromAroundSplit(S, p, BuildSupersequence);
    if (candidate.size() < best.size()) best = std::move(candidate);
  }
  return best;
}

// The shortest palindrome with a centre letter, the smallest centre among
// equals; empty for the empty word.
std::string BestOddPalindrom(const std::string& S) {
  std::string best;
  for (std::size_t h = 0; h < S.size(); ++h) {
    std::string candidate = PalindromAroundLetter(S, h, BuildSupersequence);
    if (best.empty() || candidate.size() < best.size()) best = std::move(candidate);
  }
  return best;
}

std::string MakePalindrom(const std::string& S) {
  std::string even = BestEvenPalindrom(S);
  std::string odd = BestOddPalindrom(S);
  return even.size() < odd.size() ? even : odd;
}

int program_main(int, char**) {
  return RunPlainDriver();
}
