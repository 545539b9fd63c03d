// The factor list and the driver shared by every factoriser program.
//
// A program reads one unsigned 64-bit N, factorises M = N - 1 (wrapping, so
// N = 0 gives 2^64 - 1) and prints the number of factors found, then p - 1
// for each factor p in the order found.
#pragma once

#include <cstdint>
#include <vector>

// The factors of M in the order a factoriser found them.
using FactorList = std::vector<uint64_t>;

using Factoriser = FactorList (*)(uint64_t m);

// Reads N, factorises N - 1 with `factoriser` and prints the two answer
// lines. Input that does not start with an unsigned decimal number below
// 2^64 is refused with a message. Returns the exit status.
int run_factor_driver(Factoriser factoriser);
