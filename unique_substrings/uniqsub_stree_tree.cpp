/*
 * Adds one text character per phase, hanging leaves for the pending suffixes, longest first, until
 * one is already present; the rest wait for later phases. The text must be complete beforehand,
 * since leaf edges get their final length at creation.
 */
#include "uniqsub_stree.h"

SuffixTree::SuffixTree() : root(new SuffixTreeNode()) {
  root->suffix_link = root;
}

void SuffixTree::build_suffix_tree() {
  const int32_t text_length = static_cast<int32_t>(text.size());
  int32_t leaves = 0;  // also the suffix number of the next leaf
  for (int32_t j = 0; j < text_length; ++j) {
    const char c = text[j];
    // The path label of p is text[leaves, pos); text[pos, j) is still to walk.
    SuffixTreeNode* p = root;
    int32_t pos = leaves;
    SuffixTreeNode* previous = nullptr;
    for (;;) {
      while (j - pos > 0) {
        const SuffixTreeEdge& e = p->edges[edge_slot(text[pos])];
        if (j - pos < e.length) break;
        pos += e.length;
        p = e.child;
      }
      SuffixTreeNode* r = p;
      if (pos != j) {
        SuffixTreeEdge& e = p->edges[edge_slot(text[pos])];
        const int32_t k = j - pos;
        const char next = text[e.start + k];
        if (next == c) break;
        // For the text aab, j = 2 cuts the edge (0, 3) at k = 1 into (0, 1) and (1, 2).
        r = new SuffixTreeNode();
        r->edges[edge_slot(next)] = {e.child, e.start + k, e.length - k};
        e.child = r;
        e.length = k;
      }
      // Must precede the break below, or a node split in the last step would keep a null link.
      if (previous != nullptr) previous->suffix_link = r;
      SuffixTreeEdge& slot = r->edges[edge_slot(c)];
      if (slot.child != nullptr) break;
      auto* leaf = new SuffixTreeNode();
      leaf->min_leaf = leaf->max_leaf = leaves;
      leaf->suffix_link = root;
      slot = {leaf, j, text_length - j};
      ++leaves;
      if (leaves > j) break;
      // The root links to itself, so the suffix's first character is dropped by advancing pos;
      // elsewhere the link drops it from p's label.
      if (p == root) ++pos;
      p = p->suffix_link;
      previous = r;
    }
  }
}
