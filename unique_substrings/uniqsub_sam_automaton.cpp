#include <algorithm>
#include <cstring>

#include "platform.h"
#include "uniqsub_sam.h"

SuffixAutomaton sam;
int32_t state_count = 0;
int32_t last_state = 0;

void sam_reset() {
  sam.suffix_link[0] = -1;
  state_count = 1;
  last_state = 0;
}

namespace {

int32_t new_state(int32_t length, char letter) {
  if (state_count == MAX_STATES) platform::fatal("the words need more than %d automaton states", MAX_STATES);
  const int32_t s = state_count++;
  sam.max_len[s] = length;
  sam.last_char[s] = letter;
  return s;
}

// Splits from q the strings of length up to max_len of p + 1, which now also
// end at the current position of word `word`, and redirects to the clone the
// transitions on `letter` that led to q from p and its suffix-link ancestors.
int32_t clone_state(int32_t p, int32_t q, int letter, int32_t word) {
  const int32_t r = new_state(sam.max_len[p] + 1, static_cast<char>('a' + letter));
  sam.min_word[r] = std::min(sam.min_word[q], word);
  sam.max_word[r] = std::max(sam.max_word[q], word);
  sam.suffix_link[r] = sam.suffix_link[q];
  sam.suffix_link[q] = r;
  std::memcpy(sam.transition[r], sam.transition[q], sizeof sam.transition[r]);
  for (; p != -1 && sam.transition[p][letter] == q; p = sam.suffix_link[p]) sam.transition[p][letter] = r;
  return r;
}

}  // namespace

void sam_extend(int letter, int32_t word) {
  int32_t p = last_state;
  const int32_t q = sam.transition[p][letter];
  if (q != 0) {
    last_state = sam.max_len[q] == sam.max_len[p] + 1 ? q : clone_state(p, q, letter, word);
    return;
  }
  const int32_t cur = new_state(sam.max_len[p] + 1, static_cast<char>('a' + letter));
  sam.min_word[cur] = sam.max_word[cur] = word;
  do {
    sam.transition[p][letter] = cur;
    p = sam.suffix_link[p];
  } while (p != -1 && sam.transition[p][letter] == 0);
  if (p == -1) {
    sam.suffix_link[cur] = 0;
  } else {
    const int32_t q2 = sam.transition[p][letter];
    sam.suffix_link[cur] = sam.max_len[q2] == sam.max_len[p] + 1 ? q2 : clone_state(p, q2, letter, word);
  }
  last_state = cur;
}

void sam_load_word(const std::string& letters, int32_t word) {
  for (char c : letters) {
    sam_extend(c - 'a', word);
    sam.min_word[last_state] = std::min(sam.min_word[last_state], word);
    sam.max_word[last_state] = std::max(sam.max_word[last_state], word);
  }
  last_state = 0;
}
