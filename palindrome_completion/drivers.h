// The entry points of the palindrome solvers; each solver's program_main runs one.
#pragma once

// Reads the word, prints the count and the palindrome of MakePalindrom; returns 0.
int RunPlainDriver();
