// Random test words for the palindrome solvers, from the C library's rand().
#pragma once

#include <cstdint>
#include <string>

// The command-line number of the generators: every byte c, digit or not,
// counts as c - 48 (c read as a signed byte), v = 10 v + c - 48, wrapping at 32 bits.
int32_t ParseNumber(const char* text);

// n letters ('a' + rand() % k, taken modulo 256), or the empty string when
// n <= 0. Refuses k == 0 when a letter is to be drawn.
std::string RandomWord(int32_t n, int32_t k);

struct GeneratorArguments {
  int32_t length;
  int32_t alphabet_size;
};

// Reads length, alphabet size and seed (the seed first, and seeds rand() with
// it); refuses a missing argument with the usage line.
GeneratorArguments ReadGeneratorArguments(int argc, char** argv);

// Writes the line, a newline, and flushes.
void WriteLine(const std::string& line);
