// Input and output forms shared by the palindrome solvers.
#pragma once

#include <string>

// The first whitespace-delimited word of standard input; empty when there is none.
std::string ReadWord();

// Writes the count |ans| - |S| and then ans, each on its own line followed by a flush.
void PrintAnswer(const std::string& S, const std::string& ans);
