"""What the palindrome tests share: an independent answer check and helpers
to run many words through a solver."""

import itertools
import os
import random
import subprocess
import tempfile
from concurrent.futures import ProcessPoolExecutor

import progtest

WHITE_SPACE = b" \t\n\v\f\r"


def fewest_insertions(word):
    """|word| minus its longest palindromic subsequence, by the plain range DP."""
    n = len(word)
    if n == 0:
        return 0
    longest = [[0] * n for _ in range(n)]
    for i in range(n - 1, -1, -1):
        longest[i][i] = 1
        for j in range(i + 1, n):
            if word[i] == word[j]:
                longest[i][j] = longest[i + 1][j - 1] + 2 if j > i + 1 else 2
            else:
                longest[i][j] = max(longest[i + 1][j], longest[i][j - 1])
    return n - longest[0][n - 1]


def is_subsequence(small, big):
    it = iter(big)
    return all(c in it for c in small)


def answer_problem(word, stdout):
    """Why stdout is not a shortest palindrome holding word, or None."""
    lines = stdout.split(b"\n")
    if len(lines) != 3 or lines[2] != b"":
        return f"not two lines: {stdout[:80]!r}"
    count_text, palindrome = lines[0], lines[1]
    if not count_text.isdigit() or (len(count_text) > 1 and count_text.startswith(b"0")):
        return f"count {count_text!r} is not a plain decimal"
    count = int(count_text)
    if count != fewest_insertions(word):
        return f"count {count}, fewest is {fewest_insertions(word)}"
    if len(palindrome) != len(word) + count:
        return f"palindrome of {len(palindrome)} letters for count {count}"
    if palindrome != palindrome[::-1]:
        return f"{palindrome!r} is not a palindrome"
    if not is_subsequence(word, palindrome):
        return f"{palindrome!r} does not hold the word"
    return None


def all_words(alphabet, max_length):
    for length in range(max_length + 1):
        for letters in itertools.product(alphabet, repeat=length):
            yield bytes(letters)


def random_words(seed, count, lengths, letters):
    rng = random.Random(seed)
    return [bytes(rng.choice(letters) for _ in range(rng.choice(lengths))) for _ in range(count)]


def _run_on_word(name_and_word):
    name, word = name_and_word
    return progtest.run(name, word + b"\n")


def run_all(name, words):
    """Runs name on every word (a line each) in parallel; the Results in word order."""
    with ProcessPoolExecutor(max_workers=8) as pool:
        return list(pool.map(_run_on_word, [(name, w) for w in words], chunksize=16))


def measured_run(name, stdin):
    """One run of name on stdin: its standard output, status and peak resident memory in KiB."""
    with tempfile.TemporaryFile() as out:
        proc = subprocess.Popen([progtest.program(name)], stdin=subprocess.PIPE, stdout=out, stderr=subprocess.DEVNULL)
        proc.stdin.write(stdin)
        proc.stdin.close()
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        return out.read(), proc.returncode, usage.ru_maxrss
