// Shortest unique substring of every line, from one suffix tree over all
// lines joined by SEPARATORs.

#include "uniqsub_stree.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"

namespace {

SuffixTree tree;

int32_t line_count = 0;
int32_t text_length = 0;

// line_len[i]: length of line i plus its SEPARATOR.
int32_t line_len[MAX_LINES];
// line_of[p]: the line whose characters or SEPARATOR stand at text position p.
int32_t line_of[MAX_TEXT + 1];
// sep_prefix[p]: grave accents in text[0, p).
int32_t sep_prefix[MAX_TEXT + 1];
// best_len[i]: length of the best candidate recorded for line i, 0 for none.
int32_t best_len[MAX_LINES];
SuffixTreeNode* best_node[MAX_LINES];
std::string answers[MAX_LINES];

bool is_accepted_byte(char c) {
  return c == SEPARATOR || (c >= 'a' && c <= 'z');
}

// Reads the count and the lines into the tree's text; refuses a test beyond
// the tables or with a byte outside the edge slots before anything is built.
// A line goes straight into the text, byte by byte, so that an over-long one
// is refused without being held whole.
void read_joined_text() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  if (!(std::cin >> line_count)) line_count = 0;
  if (line_count > MAX_LINES) platform::fatal("%d lines: at most %d are accepted", line_count, MAX_LINES);
  std::cin >> std::ws;
  std::streambuf* in = std::cin.rdbuf();
  std::string& text = tree.text;
  for (int32_t i = 0; i < line_count; ++i) {
    // The separators of this line and of every later one, and the final one.
    const std::size_t separators_left = static_cast<std::size_t>(line_count - i) + 1;
    const std::size_t line_start = text.size();
    for (int ch = in->sbumpc(); ch != std::char_traits<char>::eof() && ch != '\n'; ch = in->sbumpc()) {
      const char c = static_cast<char>(ch);
      if (!is_accepted_byte(c))
        platform::fatal("line %d holds the byte 0x%02x: only a to z and the grave accent are accepted", i + 1,
                        static_cast<unsigned>(ch));
      if (text.size() + 1 + separators_left > static_cast<std::size_t>(MAX_TEXT))
        platform::fatal("the lines with their separators exceed %d characters", MAX_TEXT);
      text.push_back(c);
    }
    line_len[i] = static_cast<int32_t>(text.size() - line_start) + 1;
    text += SEPARATOR;
    if (i == line_count - 1) text += SEPARATOR;
  }
}

void fill_position_tables() {
  int32_t j = 0;
  int32_t k = 0;
  for (int32_t p = 0; p < text_length; ++p) {
    if (k == line_len[j]) {
      ++j;
      k = 1;
    } else {
      ++k;
    }
    line_of[p] = j;
    sep_prefix[p + 1] = sep_prefix[p] + (tree.text[p] == SEPARATOR ? 1 : 0);
  }
}

}  // namespace

// Post-order walk: leaf ranges of every node, and for each line the first of
// its shortest candidates in byte order. A candidate (X, k) is the path label
// of a clean node X followed by the letter of slot k; it belongs to line L when
// every suffix below that edge starts in line L.
void SuffixTree::mark_unique(SuffixTreeNode* node, bool clean, int32_t depth) {
  if (node->min_leaf != -1) return;
  node->min_leaf = text_length;
  node->max_leaf = -1;
  for (int k = 0; k < EDGE_SLOTS; ++k) {
    const SuffixTreeEdge& e = node->edges[k];
    SuffixTreeNode* child = e.child;
    if (child == nullptr) continue;
    const bool child_clean = clean && sep_prefix[e.start + e.length] == sep_prefix[e.start];
    mark_unique(child, child_clean, depth + e.length);
    node->min_leaf = std::min(node->min_leaf, child->min_leaf);
    node->max_leaf = std::max(node->max_leaf, child->max_leaf);
    if (k >= 1 && clean) {
      const int32_t line = line_of[child->min_leaf];
      if (line_of[child->max_leaf] == line && (best_len[line] == 0 || depth + 1 < best_len[line])) {
        best_len[line] = depth + 1;
        best_node[line] = node;
        node->candidates.emplace_back(line, k);
      }
    }
  }
}

// Pre-order walk: spells out each line's final candidate from the labels on
// the path to the node that holds it.
void SuffixTree::collect_answers(SuffixTreeNode* node, std::vector<std::pair<int32_t, int32_t>>& labels) {
  for (const auto& [line, slot] : node->candidates) {
    if (best_node[line] != node) continue;
    for (const auto& [start, length] : labels) answers[line].append(text, start, length);
    answers[line].push_back(static_cast<char>(96 + slot));
  }
  for (const SuffixTreeEdge& e : node->edges) {
    if (e.child == nullptr) continue;
    labels.emplace_back(e.start, e.length);
    collect_answers(e.child, labels);
    labels.pop_back();
  }
}

int program_main(int, char**) {
  read_joined_text();
  text_length = static_cast<int32_t>(tree.text.size());
  tree.build_suffix_tree();
  if (text_length > 0) fill_position_tables();
  tree.mark_unique(tree.root, true, 0);
  std::vector<std::pair<int32_t, int32_t>> labels;
  tree.collect_answers(tree.root, labels);
  for (int32_t i = 0; i < line_count; ++i) {
    if (answers[i].empty()) {
      std::cout << '?' << '\n';
    } else {
      std::cout << answers[i] << '\n';
    }
  }
  return 0;
}
