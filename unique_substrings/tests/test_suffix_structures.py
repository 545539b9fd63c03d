"""uniqsub_stree and uniqsub_sam: examples, reader differences, generated sets
against independent Python methods and the direct solvers, refused input and
the deepest walks at full capacity."""

import os
import random

import progtest
from progtest import Case

STREE = "uniqsub_stree"
SAM = "uniqsub_sam"
MAX_LINES = 100000
MAX_TEXT = 600000
MAX_WORDS = 2000000
WORD_BUFFER_SIZE = 2000000
MAX_STATES = 2000000

# The line readers of the same problem; compared when they are built. The two
# hashed ones only on strings short enough that no collision can decide.
DIRECT_SOLVERS = {"uniqsub_set": None, "uniqsub_hashset": None, "uniqsub_list": None, "uniqsub_naive": None,
                  "uniqsub_hash64": 12, "uniqsub_hash32": 5}


def built(name):
    return os.path.exists(os.path.join(progtest.BIN_DIR, name))


def shortest_unique(strings):
    """For each string, its shortest substring found in no other string (by
    index), the smallest of them; b"?" when there is none."""
    answers = [None] * len(strings)
    longest = max((len(s) for s in strings), default=0)
    for length in range(1, longest + 1):
        owner = {}
        for i, s in enumerate(strings):
            if answers[i] is not None and len(s) < length:
                continue
            for sub in {s[p:p + length] for p in range(len(s) - length + 1)}:
                o = owner.get(sub)
                owner[sub] = i if o is None or o == i else -1
        found = {}
        for sub, o in owner.items():
            if o >= 0 and answers[o] is None and (o not in found or sub < found[o]):
                found[o] = sub
        for o, sub in found.items():
            answers[o] = sub
    return [a if a is not None else b"?" for a in answers]


def stree_answers(lines):
    """What the suffix tree answers for lines over a..z and the grave accent:
    the shortest, then smallest, grave-free substring u of line i whose
    occurrences at suffixes that have a leaf all start in line i. A suffix has
    a leaf unless it, or an earlier-starting suffix, is a prefix of a suffix
    starting before it."""
    if not lines:
        return []
    text = b"".join(line + b"`" for line in lines) + b"`"
    leaves = next(p for p in range(len(text)) if text.find(text[p:]) < p)
    line_of = []
    for i, line in enumerate(lines):
        line_of += [i] * (len(line) + 1)
    answers = []
    for i, line in enumerate(lines):
        runs = [r for r in line.split(b"`") if r]
        answer = b"?"
        for length in range(1, max((len(r) for r in runs), default=0) + 1):
            subs = sorted({r[p:p + length] for r in runs for p in range(len(r) - length + 1)})
            for sub in subs:
                starts = [q for q in range(leaves) if text.startswith(sub, q)]
                if starts and all(line_of[q] == i for q in starts):
                    answer = sub
                    break
            if answer != b"?":
                break
        answers.append(answer)
    return answers


def lines_of(data):
    """The lines the line reader takes from a test: after the count, white
    space is skipped (blank lines too), then the count's lines are read whole,
    missing ones empty."""
    digits = data.lstrip()
    end = 1 if digits[:1] in (b"-", b"+") else 0
    while end < len(digits) and digits[end:end + 1].isdigit():
        end += 1
    count = int(digits[:end])
    rest = digits[end:].lstrip(b" \t\n\r\x0b\x0c").split(b"\n")
    lines = rest[:count]
    return lines + [b""] * (count - len(lines))


def words_of(data):
    """The words the word reader takes from a test: the count, then that many
    white-space separated words, missing ones repeating the last one read."""
    tokens = data.split()
    count = int(tokens[0]) if tokens else 0
    words = tokens[1:1 + max(count, 0)]
    while len(words) < count:
        words.append(words[-1] if words else b"")
    return words


def line_test(strings):
    return b"%d\n" % len(strings) + b"".join(s + b"\n" for s in strings)


def expected_output(answers):
    return b"".join(a + b"\n" for a in answers)


def generated_sets(seed, count):
    """Sets in the common domain: non-empty letter strings, with duplicates and
    strings taken from inside others."""
    rng = random.Random(seed)
    for _ in range(count):
        alphabet = rng.choice((1, 2, 3, 4, 26))
        letters = bytes(range(ord("a"), ord("a") + alphabet))
        n = rng.randint(1, 12)
        longest = rng.choice((3, 5, 12, 30))
        strings = []
        for _ in range(n):
            if strings and rng.random() < 0.25:
                s = rng.choice(strings)
                p = rng.randrange(len(s))
                strings.append(s[p:rng.randint(p + 1, len(s))])
            else:
                strings.append(bytes(rng.choice(letters) for _ in range(rng.randint(1, longest))))
        yield strings


class Examples(progtest.TestCase):
    def test_common_examples(self):
        table = [
            (b"0\n", b""),
            (b"3\n\n\nab\ncd\nef\n", b"a\nc\ne\n"),
            (b"2 ab\ncd\n", b"a\nc\n"),
            (b"2\nab\nab\n", b"?\n?\n"),
            (b"2\nab\nxaby\n", b"?\nx\n"),
            (b"3\nbanana\nananas\nnab\n", b"ba\ns\nab\n"),
            (b"2\nzbab\nbza\n", b"ab\nbz\n"),
            (b"1\ncab\n", b"a\n"),
            (b"1\ncab", b"a\n"),
            (b"4\nzzlrvv\nzzlrv\nzlrvv\nahecae\n", b"zzlrvv\n?\n?\na\n"),
            (b"3\nabc\nbcd\ncde\n", b"a\nbcd\ne\n"),
            (b"4\na\nb\nc\nabc\n", b"?\n?\n?\nab\n"),
            (b"4\nabcab\nbcd\nabcab\nx\n", b"?\nd\n?\nx\n"),
            (b"2\naa\na\n", b"aa\n?\n"),
        ]
        progtest.check_cases(self, [Case(p, i, o, 0, "") for i, o in table for p in (STREE, SAM)])

    def test_where_the_readers_differ(self):
        progtest.check_cases(self, [
            Case(STREE, b"3\nab\ncd", b"a\nc\n?\n", 0, "", note="missing line is empty"),
            Case(SAM, b"3\nab\ncd", b"a\n?\n?\n", 0, "", note="missing word repeats cd"),
            Case(STREE, b"3\nba\n\na", b"a\n?\n?\n", 0, "", note="empty line hides a suffix"),
            Case(SAM, b"3\nba\n\na", b"b\n?\n?\n", 0, "", note="empty line gives no word"),
            Case(STREE, b"1\n`\n", b"?\n", 0, "", note="grave accent alone"),
            Case(STREE, b"2\na`b\nab\n", b"?\nab\n", 0, "", note="grave accent inside a line"),
            Case(SAM, b"2\nab cd\nef\n", b"a\nc\n", 0, "", note="several words on a line"),
            Case(SAM, b"3 ab\r\n\tcd  ef\r\n", b"a\nc\ne\n", 0, "", note="any white space separates"),
            Case(SAM, b"2\n", b"?\n?\n", 0, "", note="no word at all: empty copies"),
            Case(STREE, b"2\n", b"?\n?\n", 0, "", note="no line at all"),
            Case(SAM, b"1\n\n\n   abc", b"a\n", 0, ""),
        ])

    def test_counts_that_read_nothing(self):
        table = [b"", b"-1\nab\n", b"-2147483648\nab\n", b"ab\ncd\n", b"+\n", b" \n\n"]
        progtest.check_cases(self, [Case(p, i, b"", 0, "") for i in table for p in (STREE, SAM)])
        # A count the 32-bit extraction cannot hold is a failed extraction.
        progtest.check_case(self, Case(STREE, b"99999999999\nab\n", b"", 0, ""))


class GeneratedSets(progtest.TestCase):
    def test_common_domain_against_python_and_direct_solvers(self):
        others = [name for name in DIRECT_SOLVERS if built(name)]
        for k, strings in enumerate(generated_sets(7, 150)):
            data = line_test(strings)
            want = expected_output(shortest_unique(strings))
            longest = max(len(s) for s in strings)
            for name in [STREE, SAM] + others:
                limit = DIRECT_SOLVERS.get(name)
                if limit is not None and longest > limit:
                    continue
                with self.subTest(set=k, program=name):
                    res = progtest.run(name, data)
                    self.assertEqual((0, want), (res.status, res.stdout), data[:200])

    def test_larger_sets_against_python(self):
        rng = random.Random(11)
        sizes = (200, 2000) if progtest.SANITIZED else (2000, 30000)
        for n in sizes:
            for alphabet in (2, 26):
                letters = b"abcdefghijklmnopqrstuvwxyz"[:alphabet]
                strings = [bytes(rng.choice(letters) for _ in range(rng.randint(1, 8))) for _ in range(n)]
                want = expected_output(shortest_unique(strings))
                for name in (STREE, SAM):
                    with self.subTest(n=n, alphabet=alphabet, program=name):
                        res = progtest.run(name, line_test(strings))
                        self.assertEqual((0, want), (res.status, res.stdout))

    def test_lines_with_grave_accents_and_empty_lines(self):
        rng = random.Random(3)
        for k in range(250):
            alphabet = rng.choice((b"a`", b"ab`", b"abc`", b"ab", b"abcdz``"))
            lines = []
            for _ in range(rng.randint(1, 7)):
                length = rng.choice((0, rng.randint(1, 4), rng.randint(1, 12)))
                lines.append(bytes(rng.choice(alphabet) for _ in range(length)))
            data = line_test(lines)
            with self.subTest(set=k):
                res = progtest.run(STREE, data)
                self.assertEqual((0, expected_output(stree_answers(lines_of(data)))), (res.status, res.stdout), data)

    def test_word_reader_layouts(self):
        rng = random.Random(5)
        spaces = (b" ", b"\n", b"\t", b"\r\n", b"\n\n", b"  \x0b\x0c")
        for k in range(120):
            words = [bytes(rng.choice(b"abc") for _ in range(rng.randint(1, 6))) for _ in range(rng.randint(1, 9))]
            count = len(words) + rng.choice((0, 0, 1, 3))
            data = b"%d" % count
            for w in words:
                data += rng.choice(spaces) + w
            data += rng.choice((b"", b"\n", b" \n"))
            with self.subTest(set=k):
                res = progtest.run(SAM, data)
                want = expected_output(shortest_unique(words_of(data)))
                self.assertEqual((0, want), (res.status, res.stdout), data)


class RefusedInput(progtest.TestCase):
    def test_bytes_outside_the_slots(self):
        stree_bad = [b"2\nAb\nc\n", b"1\na b\n", b"1\nab \n", b"1\nab\r\n", b"1\n\xff\n", b"2\nab\nc\x00d\n",
                     b"1\n{\n", b"3\nab\ncd\n_", b"1\n\tab\x7f"]
        for data in stree_bad:
            with self.subTest(data=data):
                res = progtest.check_rejected(self, STREE, data, fragment="byte 0x")
                self.assertEqual(b"", res.stdout)
        sam_bad = [b"2\nab\nAb\n", b"1\nab1\n", b"1\n`\n", b"1\n{\n", b"2 x \xe9\n", b"1\nab\x00cd\n", b"1 a-b"]
        for data in sam_bad:
            with self.subTest(data=data):
                res = progtest.check_rejected(self, SAM, data, fragment="byte 0x")
                self.assertEqual(b"", res.stdout)

    def test_line_capacities(self):
        # The joined text is every line, a separator after each, and one more.
        last = MAX_TEXT - 2 - 3 * 2
        fits = b"3\nab\nab\n" + b"b" * last + b"\n"
        progtest.check_case(self, Case(STREE, fits, b"?\n?\nbb\n", 0, "", note="joined text of 600000"))
        progtest.check_rejected(self, STREE, b"3\nab\nab\n" + b"b" * (last + 1) + b"\n", fragment="600000")
        progtest.check_rejected(self, STREE, b"1\n" + b"a" * (MAX_TEXT + 10), fragment="600000")
        progtest.check_rejected(self, STREE, b"%d\n" % (MAX_LINES + 1) + b"a\n" * 10, fragment="lines")
        many = [b"%c%c%c" % (97 + i % 26, 97 + i // 26 % 26, 97 + i // 676 % 26) for i in range(MAX_LINES)]
        res = progtest.run(STREE, line_test(many))
        self.assertEqual((0, expected_output(shortest_unique(many))), (res.status, res.stdout))

    def test_word_capacities(self):
        progtest.check_rejected(self, SAM, b"%d\na\n" % (MAX_WORDS + 1), fragment="words")
        progtest.check_rejected(self, SAM, b"99999999999\na\n", fragment="words")
        progtest.check_rejected(self, SAM, b"1\n" + b"a" * WORD_BUFFER_SIZE, fragment="longer")
        progtest.check_rejected(self, SAM, b"2\nab\n" + b"a" * (WORD_BUFFER_SIZE + 5) + b" c", fragment="longer")
        progtest.check_case(self, Case(SAM, b"%d\n" % MAX_WORDS, b"?\n" * MAX_WORDS, 0, "", note="all words empty"))
        progtest.check_case(self, Case(SAM, b"1\n" + b"ab" * 499999 + b"c", b"a\n", 0, ""))

    def test_state_capacity(self):
        # a^m b alone takes m + 2 states; the word b after it needs a clone of
        # the state of b; the letter b after a^(m+1) needs a new state.
        longest = WORD_BUFFER_SIZE - 1
        chain = b"a" * (longest - 1) + b"b"
        progtest.check_cases(self, [
            Case(SAM, b"1\n" + chain + b"\n", b"a\n", 0, "", note="exactly MAX_STATES states"),
            Case(SAM, b"2\nb\n" + b"a" * (MAX_STATES // 2) + b"\n", b"b\na\n", 0, ""),
        ])
        progtest.check_rejected(self, SAM, b"2\n" + chain + b"\nb\n", fragment="%d automaton states" % MAX_STATES)
        progtest.check_rejected(self, SAM, b"2\n" + b"a" * longest + b"\nb\n", fragment="states")

    def test_many_letters_in_few_states(self):
        # Only states are bounded: letters repeated over many words, read or
        # missing at the end of the input, are answered.
        n = MAX_WORDS // (20 if progtest.SANITIZED else 2)
        progtest.check_cases(self, [
            Case(SAM, b"%d\n" % n + b"ab\n" * n, b"?\n" * n, 0, "", note="ab repeated"),
            Case(SAM, b"3\n" + b"a" * 400000, b"?\n?\n?\n", 0, "", note="two copies of a long word"),
            Case(SAM, b"2\n" + b"a" * 400000, b"?\n?\n", 0, ""),
            Case(SAM, b"%d\nb\n" % MAX_WORDS + b"a" * (WORD_BUFFER_SIZE - 2), b"b\n" + b"?\n" * (MAX_WORDS - 1), 0, "",
                 note="a long word, then the input ends before two million words"),
        ])


class DeepestWalks(progtest.TestCase):
    """One letter repeated gives a tree path and an automaton chain as long as
    the text: the walks recurse once per level."""

    SCALE = 6 if progtest.SANITIZED else 1

    def test_suffix_tree_of_one_repeated_letter(self):
        length = (MAX_TEXT - 4) // self.SCALE
        res = progtest.run(STREE, b"2\n" + b"a" * length + b"\nb\n")
        self.assertEqual((0, b"a\nb\n"), (res.status, res.stdout))

    def test_automaton_of_one_repeated_letter(self):
        length = (WORD_BUFFER_SIZE - 1) // self.SCALE
        res = progtest.run(SAM, b"1\n" + b"a" * length + b"\n")
        self.assertEqual((0, b"a\n"), (res.status, res.stdout))


if __name__ == "__main__":
    progtest.main()
