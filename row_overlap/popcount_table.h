// Bit counts of 32-bit words by two look-ups in a table of the 16-bit counts.
#pragma once

#include <cstdint>

// Entry x is the number of bits set in x.
struct PopcountTable {
  uint8_t bits[65536];

  PopcountTable() {
    bits[0] = 0;
    for (int32_t x = 1; x < 65536; ++x) bits[x] = static_cast<uint8_t>(bits[x >> 1] + (x & 1));
  }
  int32_t count(uint32_t word) const { return bits[word & 0xFFFF] + bits[word >> 16]; }
  // The bits set in both of two bitsets of `words` words.
  int32_t common(const uint32_t* a, const uint32_t* b, int32_t words) const {
    int32_t c = 0;
    for (int32_t w = 0; w < words; ++w) c += count(a[w] & b[w]);
    return c;
  }
};
