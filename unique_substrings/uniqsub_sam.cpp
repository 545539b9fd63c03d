// Shortest unique substring of every word, from one generalised suffix
// automaton over all words.

#include "uniqsub_sam.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "platform.h"

namespace {

int32_t word_count = 0;
std::vector<std::string> words;
char word_buffer[WORD_BUFFER_SIZE];
int32_t best_state[MAX_WORDS];
int32_t next_order = 0;

bool is_letter(char c) {
  return c >= 'a' && c <= 'z';
}

// Reads the count and the words. A word the buffer cannot hold, a byte other
// than a to z, and more words than the tables take are refused before the
// automaton is touched. Words missing at the end of the input are copies of
// the last word read; they are not stored (see load_words).
void read_words() {
  int64_t count = 0;
  if (std::scanf("%" SCNd64, &count) != 1 || count < 1) return;
  if (count > MAX_WORDS) platform::fatal("%" PRId64 " words: at most %d are accepted", count, MAX_WORDS);
  word_count = static_cast<int32_t>(count);
  // %n around the conversion gives the word's length even when it holds a
  // zero byte, which would otherwise cut it short unnoticed.
  const std::string word_format = " %n%" + std::to_string(WORD_BUFFER_SIZE - 1) + "s%n";
  words.reserve(word_count);
  for (int32_t j = 0; j < word_count; ++j) {
    int start = 0;
    int end = 0;
    // A failed read is the end of the input: every later read fails too.
    if (std::scanf(word_format.c_str(), &start, word_buffer, &end) != 1) break;
    const int length = end - start;
    if (length == WORD_BUFFER_SIZE - 1) {
      const int next = std::getchar();
      if (next != EOF && !std::isspace(next))
        platform::fatal("word %d is longer than %d letters", j + 1, WORD_BUFFER_SIZE - 1);
    }
    for (int k = 0; k < length; ++k) {
      if (!is_letter(word_buffer[k]))
        platform::fatal("word %d holds the byte 0x%02x: only a to z are accepted", j + 1,
                        static_cast<unsigned char>(word_buffer[k]));
    }
    words.emplace_back(word_buffer, length);
  }
}

// Loads the words in index order. The missing words j = k .. n-1 (k words
// read) are copies of word k-1 and add no state: each walks the prefix states
// of word k-1, which already hold k-1, and joins j into them. Their ranges end
// as if only word n-1 was loaded, so only that copy is; a test of two million
// words whose input ends after one long word thus loads two words, not two
// million.
void load_words() {
  const int32_t read = static_cast<int32_t>(words.size());
  for (int32_t j = 0; j < read; ++j) sam_load_word(words[j], j);
  if (read > 0 && read < word_count) sam_load_word(words[read - 1], word_count - 1);
}

void clear_visited() {
  std::fill(sam.visited, sam.visited + state_count, 0);
}

// Joins into each state the word ranges of the states its transitions reach.
void fold_over_transitions(int32_t state) {
  sam.visited[state] = 1;
  for (int c = 0; c < ALPHABET; ++c) {
    const int32_t t = sam.transition[state][c];
    if (t == 0) continue;
    if (!sam.visited[t]) fold_over_transitions(t);
    sam.min_word[state] = std::min(sam.min_word[state], sam.min_word[t]);
    sam.max_word[state] = std::max(sam.max_word[state], sam.max_word[t]);
  }
}

// Joins into each state the word ranges of its suffix-link children.
void fold_over_links(int32_t state) {
  sam.visited[state] = 1;
  for (const int32_t child : sam.link_children[state]) {
    if (!sam.visited[child]) fold_over_links(child);
    sam.min_word[state] = std::min(sam.min_word[state], sam.min_word[child]);
    sam.max_word[state] = std::max(sam.max_word[state], sam.max_word[child]);
  }
}

// Preorder over the trie of shortest strings, children in letter order: ranks
// the shortest strings in lexicographic order.
void number_shortest(int32_t state) {
  sam.shortest_order[state] = next_order++;
  for (int c = 0; c < ALPHABET; ++c) {
    const int32_t t = sam.transition[state][c];
    if (sam.min_len[t] == sam.min_len[state] + 1) number_shortest(t);
  }
}

void complete_word_ranges() {
  sam.link_children.resize(state_count);
  for (int32_t i = 1; i < state_count; ++i) sam.link_children[sam.suffix_link[i]].push_back(i);
  fold_over_transitions(0);
  clear_visited();
  fold_over_links(0);
  clear_visited();
}

void rank_shortest_strings() {
  for (int32_t i = 1; i < state_count; ++i) sam.min_len[i] = sam.max_len[sam.suffix_link[i]] + 1;
  next_order = 0;
  number_shortest(0);
  for (int32_t a = 0; a < state_count; ++a) {
    for (int c = 0; c < ALPHABET; ++c) {
      const int32_t t = sam.transition[a][c];
      if (t != 0 && sam.min_len[t] == sam.min_len[a] + 1) sam.tree_parent[t] = a;
    }
  }
  sam.tree_parent[0] = -1;
}

// A state whose word range is one word w holds only substrings unique to w;
// each word keeps the candidate with the shortest, then smallest, shortest
// string.
void choose_best_states() {
  std::fill(best_state, best_state + word_count, -1);
  for (int32_t i = 1; i < state_count; ++i) {
    if (sam.min_word[i] != sam.max_word[i]) continue;
    int32_t& best = best_state[sam.min_word[i]];
    if (best == -1 || sam.min_len[i] < sam.min_len[best] ||
        (sam.min_len[i] == sam.min_len[best] && sam.shortest_order[i] < sam.shortest_order[best]))
      best = i;
  }
}

void write_answers() {
  std::string answer;
  for (int32_t w = 0; w < word_count; ++w) {
    int32_t b = best_state[w];
    if (b == -1) {
      std::puts("?");
      continue;
    }
    answer.assign(sam.min_len[b], '\0');
    for (int32_t k = sam.min_len[b] - 1; k >= 0; --k) {
      answer[k] = sam.last_char[b];
      b = sam.tree_parent[b];
    }
    std::puts(answer.c_str());
  }
}

}  // namespace

int program_main(int, char**) {
  read_words();
  sam_reset();
  load_words();
  complete_word_ranges();
  rank_shortest_strings();
  choose_best_states();
  write_answers();
  return 0;
}
