// Suffix tree over the joined text of a line set, built online with suffix
// links and skip-and-count, and annotated afterwards with the leaf range of
// every node and the shortest unique candidates of each line.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Per-line tables hold MAX_LINES entries; the joined text (every line followed
// by a SEPARATOR, plus one more SEPARATOR) holds at most MAX_TEXT characters.
constexpr int32_t MAX_LINES = 100000;
constexpr int32_t MAX_TEXT = 600000;

// Ends every line in the joined text; also the character of edge slot 0.
constexpr char SEPARATOR = '`';

// Slot k holds the edge whose label starts with the character of code 96 + k:
// the SEPARATOR and a to z.
constexpr int EDGE_SLOTS = 27;

inline int edge_slot(char c) {
  return static_cast<unsigned char>(c) - 96;
}

struct SuffixTreeNode;

// The label of an edge is text[start, start + length); an empty slot has no
// child and start = length = -1.
struct SuffixTreeEdge {
  SuffixTreeNode* child = nullptr;
  int32_t start = -1;
  int32_t length = -1;
};

// A leaf has min_leaf = max_leaf = its suffix number from its creation; an
// internal node has -1 in both until mark_unique sets the smallest and largest
// suffix number below it. candidates holds (line, slot) pairs recorded by
// mark_unique.
struct SuffixTreeNode {
  SuffixTreeEdge edges[EDGE_SLOTS];
  SuffixTreeNode* suffix_link = nullptr;
  int32_t min_leaf = -1;
  int32_t max_leaf = -1;
  std::vector<std::pair<int32_t, int32_t>> candidates;
};

// Invariants after build_suffix_tree: no two edges of a node start with the
// same character; every internal node but the root has at least two children;
// the leaves are exactly the suffixes starting at 0 .. L-1 (each later suffix
// is a prefix of an earlier one); a leaf edge runs to the end of the text.
// Nodes are allocated one by one and live until the process ends.
struct SuffixTree {
  SuffixTreeNode* root;
  std::string text;

  SuffixTree();

  // Ukkonen's construction over the whole text. Each phase starts again at the
  // root and walks down by edge lengths alone, so a phase costs one step per
  // node on the path to the current suffix.
  void build_suffix_tree();

  void mark_unique(SuffixTreeNode* node, bool clean, int32_t depth);
  void collect_answers(SuffixTreeNode* node, std::vector<std::pair<int32_t, int32_t>>& labels);
};
