// Shape of the suffix tree built over joined texts: small trees node by node,
// and the invariants of the construction on generated texts.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "uniqsub_stree.h"

namespace {

// The node belongs to the tree and is not copied, so nodes can be compared by address; the label
// is the string spelled from the root down to it.
struct NodeInfo {
  const SuffixTreeNode* node;
  std::string label;
};

// Every node with its path label, in pre-order.
void collect(const SuffixTree& tree, const SuffixTreeNode* node, const std::string& label,
             std::vector<NodeInfo>& out) {
  out.push_back({node, label});
  for (const SuffixTreeEdge& e : node->edges) {
    if (e.child != nullptr) collect(tree, e.child, label + tree.text.substr(e.start, e.length), out);
  }
}

std::vector<NodeInfo> nodes_of(const SuffixTree& tree) {
  std::vector<NodeInfo> out;
  collect(tree, tree.root, "", out);
  return out;
}

int children(const SuffixTreeNode* node) {
  int count = 0;
  for (const SuffixTreeEdge& e : node->edges) count += e.child != nullptr ? 1 : 0;
  return count;
}

// A leaf keeps the start of its suffix in min_leaf, while -1 marks the root and the internal
// nodes.
bool is_leaf(const SuffixTreeNode* node) {
  return node->min_leaf != -1;
}

// A failed ASSERT returns from this helper alone, and the calling test continues.
void expect_edge(const SuffixTreeEdge& e, int32_t leaf, int32_t start, int32_t length) {
  ASSERT_NE(nullptr, e.child);
  EXPECT_EQ(leaf, e.child->min_leaf);
  EXPECT_EQ(leaf, e.child->max_leaf);
  EXPECT_EQ(start, e.start);
  EXPECT_EQ(length, e.length);
}

// The text must be set before build_suffix_tree, which takes no argument and works on the tree's
// own text.
SuffixTree* built(const std::string& text) {
  auto* tree = new SuffixTree();
  tree->text = text;
  tree->build_suffix_tree();
  return tree;
}

TEST(SuffixTreeShape, EmptyTextIsTheRootAlone) {
  const SuffixTree* tree = built("");
  EXPECT_EQ(0, children(tree->root));
  EXPECT_EQ(tree->root, tree->root->suffix_link);
}

// Suffix 2, "`", is a prefix of suffix 1, "``", and so gets no leaf. The root and leaves 0 and 1
// make three nodes.
TEST(SuffixTreeShape, SingleLetterLine) {
  const SuffixTree* tree = built("a``");
  expect_edge(tree->root->edges[1], 0, 0, 3);
  expect_edge(tree->root->edges[0], 1, 1, 2);
  EXPECT_EQ(2, children(tree->root));
  EXPECT_EQ(3u, nodes_of(*tree).size());
}

// Suffixes 0 and 1 share just their first a, so one internal node follows it, with leaf 0
// continuing at position 1 and leaf 1 at position 2. With the root and leaf 2 that makes five
// nodes.
TEST(SuffixTreeShape, RepeatedLetterSplitsOnce) {
  const SuffixTree* tree = built("aa``");
  const SuffixTreeEdge& a = tree->root->edges[1];
  ASSERT_NE(nullptr, a.child);
  EXPECT_EQ(1, a.length);
  const SuffixTreeNode* r = a.child;
  EXPECT_EQ(-1, r->min_leaf);
  EXPECT_EQ(tree->root, r->suffix_link);
  expect_edge(r->edges[1], 0, 1, 3);
  expect_edge(r->edges[0], 1, 2, 2);
  expect_edge(tree->root->edges[0], 2, 2, 2);
  EXPECT_EQ(5u, nodes_of(*tree).size());
}

// The ten suffixes give nine leaves, as the last, "`", is a prefix of others; the root and the
// separator node bring the total to 11. A separator is followed by c, e or another separator,
// hence slots 3, 5 and 0.
TEST(SuffixTreeShape, ThreeLinesShareTheSeparatorNode) {
  const SuffixTree* tree = built("ab`cd`ef``");
  const std::vector<NodeInfo> nodes = nodes_of(*tree);
  EXPECT_EQ(11u, nodes.size());
  const SuffixTreeNode* sep = tree->root->edges[0].child;
  ASSERT_NE(nullptr, sep);
  EXPECT_EQ(1, tree->root->edges[0].length);
  EXPECT_EQ(3, children(sep));
  for (int slot : {0, 3, 5}) EXPECT_NE(nullptr, sep->edges[slot].child) << slot;
}

// Suffixes 4, 5 and 6 ("a``", "``" and "`") already begin at positions 1, 2 and 2, so leaves stop
// at 3.
TEST(SuffixTreeShape, EmptyLineLeavesLaterSuffixesWithoutLeaves) {
  const SuffixTree* tree = built("ba``a``");
  std::set<int32_t> leaves;
  for (const NodeInfo& info : nodes_of(*tree)) {
    if (is_leaf(info.node)) leaves.insert(info.node->min_leaf);
  }
  EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3}), leaves);
}

// Joined texts over a small alphabet with empty lines and grave accents inside
// lines: the leaves are exactly the suffixes 0 .. L-1 with their full labels,
// later suffixes are prefixes of earlier ones, internal nodes branch, edges of
// a node start with distinct characters and suffix links drop the first one.
TEST(SuffixTreeShape, InvariantsOnGeneratedTexts) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(17);
  for (int round = 0; round < 400; ++round) {
    const std::string alphabet = round % 3 == 0 ? "ab`" : round % 3 == 1 ? "ab" : "abcz";
    std::string text;
    const int lines = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < lines; ++i) {
      const int length = static_cast<int>(rng() % 9);
      for (int k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
      text += SEPARATOR;
    }
    text += SEPARATOR;
    const SuffixTree* tree = built(text);
    const int32_t n = static_cast<int32_t>(text.size());
    std::set<int32_t> leaves;
    std::set<std::string> labels;
    for (const NodeInfo& info : nodes_of(*tree)) {
      labels.insert(info.label);
      if (is_leaf(info.node)) {
        EXPECT_EQ(text.substr(info.node->min_leaf), info.label) << text;
        leaves.insert(info.node->min_leaf);
        continue;
      }
      // The root is exempt from branching: one empty line gives the text "``", whose root has a
      // single edge.
      if (info.node != tree->root) {
        EXPECT_GE(children(info.node), 2) << text;
        ASSERT_NE(nullptr, info.node->suffix_link) << text;
      }
      for (int k = 0; k < EDGE_SLOTS; ++k) {
        const SuffixTreeEdge& e = info.node->edges[k];
        if (e.child == nullptr) continue;
        EXPECT_EQ(k, edge_slot(text[e.start])) << text;
        EXPECT_GT(e.length, 0) << text;
        // A leaf's label is a whole suffix, so its edge must run to the end of the text.
        if (is_leaf(e.child)) {
          EXPECT_EQ(n, e.start + e.length) << text;
        }
      }
    }
    // This needs a second pass because the node for a tail may come later in pre-order than the
    // node that links to it, and labels must be complete first.
    for (const NodeInfo& info : nodes_of(*tree)) {
      if (is_leaf(info.node) || info.node == tree->root) continue;
      const std::string tail = info.label.substr(1);
      EXPECT_TRUE(labels.count(tail)) << text << " " << info.label;
      bool linked = false;
      for (const NodeInfo& other : nodes_of(*tree)) {
        // Matching by address among the collected nodes leaves linked false when the link points
        // outside the tree.
        if (other.node == info.node->suffix_link) linked = other.label == tail;
      }
      EXPECT_TRUE(linked) << text << " " << info.label;
    }
    const int32_t leaf_count = static_cast<int32_t>(leaves.size());
    ASSERT_FALSE(leaves.empty());
    // The starts are distinct, so leaf_count of them with a maximum of leaf_count - 1 leave no gap
    // from 0.
    EXPECT_EQ(leaf_count - 1, *leaves.rbegin()) << text;
    for (int32_t p = leaf_count; p < n; ++p) {
      // find returns the first occurrence, so a result below p shows that suffix p is a prefix of
      // an earlier suffix.
      EXPECT_LT(text.find(text.substr(p)), static_cast<std::size_t>(p)) << text << " " << p;
    }
    if (leaf_count < n) {
      // The last leaf's suffix must not occur earlier, or the leaves would have run on too long.
      // For "ba``a``" that is suffix 3, "`a``", first found at 3.
      EXPECT_EQ(text.find(text.substr(leaf_count - 1)), static_cast<std::size_t>(leaf_count - 1)) << text;
    }
  }
}

}  // namespace
