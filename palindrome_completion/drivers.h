// The entry points of the palindrome solvers; each solver's program_main runs one.
#pragma once

// Reads the word, prints the count and the palindrome of MakePalindrom; returns 0.
int RunPlainDriver();

// As RunPlainDriver, then aligns the word against the printed answer with the
// deliverable's own Align: every letter must be matched, and the answer must
// be a palindrome. A run whose check that Align cannot hold is refused
// before anything is printed.
int RunSelfCheckingDriver();
