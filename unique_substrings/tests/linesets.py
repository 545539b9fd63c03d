"""Line sets for tests of the shortest-unique-substring solvers.

Every generator takes a random.Random and returns a list of byte strings (the
lines, without line ends). `encode` turns a list into program input; and
`shortest_unique` answers a list by counting, for every substring, the lines
that hold it.
"""

from collections import Counter

LETTERS = bytes(range(ord("a"), ord("z") + 1))

# Bytes the line reader skips before the first line: a generated first line
# must not start with one of them.
LEADING_SPACE = b" \t\n\v\f\r"


def encode(lines, count=None, final_newline=True):
    """The test input: the count on its own line, then one line each."""
    count = len(lines) if count is None else count
    body = b"\n".join(lines)
    if lines and final_newline:
        body += b"\n"
    return str(count).encode() + b"\n" + body


def expected_output(answers):
    return b"".join((a if a is not None else b"?") + b"\n" for a in answers)


def shortest_unique(lines):
    """For each line, the smallest (unsigned bytes) of its shortest substrings
    that no other line holds, or None: a substring is unique to its line when
    exactly one line holds it."""
    holders = Counter()
    substrings = []
    for s in lines:
        subs = {s[a:b] for a in range(len(s)) for b in range(a + 1, len(s) + 1)}
        holders.update(subs)
        substrings.append(subs)
    answers = []
    for subs in substrings:
        unique = [t for t in subs if holders[t] == 1]
        answers.append(min(unique, key=lambda t: (len(t), t)) if unique else None)
    return answers


def random_letters(rng, length, alphabet=26):
    return bytes(rng.choice(LETTERS[:alphabet]) for _ in range(length))


def cut_out(rng, lines):
    """A non-empty substring of one of the lines (an empty line gives itself)."""
    source = rng.choice(lines)
    if not source:
        return source
    a = rng.randrange(len(source))
    return source[a:rng.randrange(a + 1, len(source) + 1)]


def mixed_set(rng, count, repeated, cut, empty, fresh):
    """`count` lines: after the first, a roll below `repeated` repeats an
    earlier line, below `cut` cuts a piece out of one, below `empty` gives an
    empty line; otherwise the line is `fresh()`."""
    lines = []
    for _ in range(count):
        roll = rng.random()
        if lines and roll < repeated:
            lines.append(rng.choice(lines))
        elif lines and roll < cut:
            lines.append(cut_out(rng, lines))
        elif lines and roll < empty:
            lines.append(b"")
        else:
            lines.append(fresh())
    return lines


def letter_set(rng, count, max_length, alphabet):
    """Non-empty lines of the first `alphabet` letters, with some lines
    repeated and some cut out of others, so that "?" answers and long answers
    both occur."""
    return mixed_set(rng, count, 0.15, 0.3, 0.3, lambda: random_letters(rng, rng.randint(1, max_length), alphabet))


def byte_set(rng, count, max_length, alphabet):
    """Lines over an alphabet that mixes letters with spaces, tabs, control
    bytes, the grave accent and bytes 128 ... 255 (never a line feed), empty
    lines included. The first line is non-empty and starts with a byte the
    reader keeps."""
    pool = list(b"ab `\t\r\x00\x01\x7f\x80\xe9\xff")[:alphabet]
    lines = []
    for _ in range(count):
        if lines and rng.random() < 0.1:
            lines.append(rng.choice(lines))
        else:
            lines.append(bytes(rng.choice(pool) for _ in range(rng.randint(0, max_length))))
    while not lines[0] or lines[0][0] in LEADING_SPACE:
        lines[0] = bytes([rng.choice(b"ab\x80\xe9")]) + lines[0]
    return lines


def pooled_set(rng, count, max_length, pool):
    """Non-empty lines over the bytes of `pool`, with some lines repeated and
    some cut out of others, and now and then an empty line. The first line
    starts with a byte the reader keeps."""
    fresh = lambda: bytes(rng.choice(pool) for _ in range(rng.randint(1, max_length)))
    lines = mixed_set(rng, count, 0.1, 0.25, 0.3, fresh)
    while lines[0][0] in LEADING_SPACE:
        lines[0] = b"a" + lines[0]
    return lines
