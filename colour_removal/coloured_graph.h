// The coloured-graph test every colour-removal solver reads, and the answer
// forms they print.
//
// Input: n m k, then m edges "u v colour", then s t; vertices are numbered
// from 1 in the input and from 0 inside the programs. The readers refuse (with
// platform::fatal) what no solver can answer: a truncated or non-numeric input,
// n < 1, m < 0, k < 0, a vertex outside 1..n and a negative colour.
#pragma once

#include <cstdint>
#include <vector>

// Entries of every per-vertex, per-edge, per-colour and per-event table of the
// divide-and-conquer solvers; the other solvers size their tables at run time.
inline constexpr int32_t MAX_ENTRIES = 1000100;

// Vertices of the solvers that size their tables at run time: their
// per-vertex tables take some 8 to 40 bytes a vertex, so without a bound a
// header alone (n up to 2^31 - 1) asks for tens of gigabytes.
inline constexpr int32_t MAX_SIZED_VERTICES = 1 << 27;

struct ColouredEdge {
  int32_t u;  // 0-based
  int32_t v;  // 0-based
  int32_t colour;
};

struct GraphHeader {
  int32_t n;
  int32_t m;
  int32_t k;
};

struct VertexPair {
  int32_t s;  // 0-based
  int32_t t;  // 0-based
};

// The scanf formats of one solver's three reads. The two families of solvers
// use formats with and without blanks between the conversions; both read the
// same tokens.
struct GraphFormats {
  const char* header;
  const char* edge;
  const char* pair;
};

inline constexpr GraphFormats COMPACT_FORMATS{"%d%d%d", "%d%d%d", "%d%d"};
inline constexpr GraphFormats SPACED_FORMATS{"%d %d %d", "%d %d %d", "%d %d"};

struct ColouredGraph {
  GraphHeader header;
  std::vector<ColouredEdge> edges;  // in input order; the edge number is the index
  VertexPair ends;
};

// One adjacency entry: the other end of an edge and the edge's colour.
struct Neighbour {
  int32_t vertex;
  int32_t colour;
};

// n lists; each edge u v c is appended to u's list as (v, c), then to v's as
// (u, c), in input order (a self-loop appears twice in its vertex's list).
std::vector<std::vector<Neighbour>> build_adjacency(const ColouredGraph& graph);

GraphHeader read_graph_header(const GraphFormats& formats);
// The edges and s t after a header. Storage grows with the input read, so a
// header promising more than the input holds is refused before it is used.
ColouredGraph read_graph_body(const GraphFormats& formats, const GraphHeader& header);
// The whole test for the solvers sized at run time; n above MAX_SIZED_VERTICES
// is refused once the test has been read.
ColouredGraph read_graph_test(const GraphFormats& formats);

// "%d\n" with the count, "%d " for every colour, then one newline: an empty
// list gives the count and an empty second line.
void print_colour_list(const std::vector<int32_t>& colours);

// "%d\n" with the count, then the colours separated by blanks with a newline
// after the last: an empty list gives the count line alone.
void print_colour_list_joined(const std::vector<int32_t>& colours);
