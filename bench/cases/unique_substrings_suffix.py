"""Suffix tree and suffix automaton at their capacities: 10^5 lines totalling
5*10^5 letters and one line of 600,000 characters of text for the tree;
999,999 letters in words of assorted lengths, and in one word, for the
automaton. The repeated-line runs show the tree's cost of walking each phase
down from the root again."""

import random

import benchlib

PROBLEM = benchlib.Problem(3, "Shortest unique substrings", "", {
    "uniqsub_stree": ("L on varied text, up to L² on periodic lines", "L"),
    "uniqsub_sam": ("L", "L"),
})
PERIODIC_NOTE = ("Every construction phase walks down again from the root, so on text that repeats a short pattern "
                 "the cost grows with the square of the line length.")


def line_test(strings):
    return b"%d\n" % len(strings) + b"".join(s + b"\n" for s in strings)


def assorted_lines(count, letters, alphabet, seed):
    """count lines of 1 .. 9 letters, adjusted to exactly `letters` in all."""
    rng = random.Random(seed)
    lengths = [rng.randint(1, 9) for _ in range(count)]
    i = 0
    while sum(lengths) != letters:
        step = 1 if sum(lengths) < letters else -1
        if 1 <= lengths[i] + step <= 9:
            lengths[i] += step
        i = (i + 1) % count
    text = benchlib.random_word(letters, alphabet, seed)
    out, p = [], 0
    for length in lengths:
        out.append(text[p:p + length])
        p += length
    return out


def assorted_words(letters, alphabet, seed):
    """Words of lengths spread from 1 to a few thousand, `letters` in all."""
    rng = random.Random(seed)
    text = benchlib.random_word(letters, alphabet, seed)
    out, p = [], 0
    while p < letters:
        length = min(letters - p, int(rng.paretovariate(1.2)) if rng.random() < 0.9 else rng.randint(1, 5000))
        out.append(text[p:p + length])
        p += length
    return out


def single_strings(name, length, unit, seed):
    """One random string over four letters, and one letter repeated: the
    deepest paths the walks recurse along."""
    kind = "line" if name == "uniqsub_stree" else "word"
    return [
        benchlib.Bench(name, f"1 {kind} of {length:,} letters, random 4",
                       lambda: line_test([benchlib.random_word(length, 4, seed)]), f"{name}-one-random",
                       work=length, unit=unit),
        benchlib.Bench(name, f"1 {kind} of {length:,} copies of a", lambda: line_test([b"a" * length]),
                       f"{name}-one-letter", work=length, unit=unit),
    ]


def cases(ctx):
    benches = []
    for alphabet in (26, 2):
        benches.append(benchlib.Bench(
            "uniqsub_stree", f"1e5 lines, 499,999 letters, {alphabet} of a-z",
            lambda a=alphabet: line_test(assorted_lines(100000, 499999, a, 101 + a)),
            f"stree-lines-499999-{alphabet}", work=600000, unit="chars"))
    benches += single_strings("uniqsub_stree", 599998, "chars", 7)
    for length in (10000, 20000, 40000):
        benches.append(benchlib.Bench(
            "uniqsub_stree", f"2 lines of {length} copies of a",
            lambda k=length: line_test([b"a" * k, b"a" * k]), f"stree-repeat-{length}",
            work=2 * length + 3, unit="chars", slow=PERIODIC_NOTE if length == 40000 else ""))
    benches.append(benchlib.Bench(
        "uniqsub_stree", "3 lines of 100,000 letters repeating abc",
        lambda: line_test([(b"abc" * 33334)[:100000]] * 3), "stree-abc-3x100000", work=300003, unit="chars",
        slow=PERIODIC_NOTE))
    for alphabet in (26, 2):
        benches.append(benchlib.Bench(
            "uniqsub_sam", f"999,999 letters in words, {alphabet} of a-z",
            lambda a=alphabet: line_test(assorted_words(999999, a, 201 + a)),
            f"sam-words-{alphabet}", work=999999, unit="letters"))
    benches += single_strings("uniqsub_sam", 999999, "letters", 9)
    return benches
