// Generalised suffix automaton over a set of words, each state carrying the
// range of word indices in which its strings occur.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Stored words and per-word tables.
constexpr int32_t MAX_WORDS = 2000000;
// The word buffer, its terminating zero byte included.
constexpr int32_t WORD_BUFFER_SIZE = 2000000;
// Automaton states, the root included. sam_extend refuses the test before it
// would make one more.
constexpr int32_t MAX_STATES = 2000000;

constexpr int ALPHABET = 26;

// State 0 is the root, states 0 .. state_count-1 are in use. Every non-root
// state stands for the substrings ending at one set of positions over all
// words: the suffixes of its longest string whose lengths exceed the max_len of
// its suffix_link state. All transitions into a state carry its last_char; a
// transition 0 is none, as the root is never a target. [min_word, max_word]
// holds only indices of words in which all strings of the state occur; the two
// folds complete it to exactly the words that contain them.
struct SuffixAutomaton {
  int32_t transition[MAX_STATES][ALPHABET];
  int32_t suffix_link[MAX_STATES];
  int32_t max_len[MAX_STATES];
  int32_t min_word[MAX_STATES];
  int32_t max_word[MAX_STATES];
  char last_char[MAX_STATES];

  // Filled after loading, for the ranking of shortest strings. The lists of
  // suffix-link children are made for the states in use only, so that a small
  // test touches no more memory than it needs.
  uint8_t visited[MAX_STATES];
  std::vector<std::vector<int32_t>> link_children;
  int32_t min_len[MAX_STATES];
  int32_t shortest_order[MAX_STATES];
  int32_t tree_parent[MAX_STATES];
};

extern SuffixAutomaton sam;
extern int32_t state_count;
extern int32_t last_state;

void sam_reset();

// Appends letter (0 .. 25) of word `word` to the prefix whose state is
// last_state and leaves last_state at the extended prefix. Amortised constant
// time, plus a copied transition row per clone.
void sam_extend(int letter, int32_t word);

// Loads word `word` (letters a to z) letter by letter, joining its index into
// the state of every prefix, and returns last_state to the root.
void sam_load_word(const std::string& letters, int32_t word);
