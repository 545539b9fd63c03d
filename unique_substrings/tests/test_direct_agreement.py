"""Cross-solver tests on generated line sets.

Within letters-only sets all six solvers print the answers found by counting
the lines that hold each substring; outside them the four direct solvers
still do, and each hashed solver prints what its own method gives, collisions
and byte order included, as computed here by a model of that method."""

import random

import linesets
import progtest

DIRECT = ("uniqsub_set", "uniqsub_hashset", "uniqsub_list", "uniqsub_naive")
HASHED = ("uniqsub_hash64", "uniqsub_hash32")


def c_rem(a, m):
    """Remainder with the sign of the dividend, as in C."""
    r = abs(a) % m
    return r if a >= 0 else -r


class HashMethod:
    """One hashed solver's method, step for step: a bisection on the length
    per line, a set of the other lines' window hashes at each step."""

    def __init__(self, modulus, base, exact_mul, signed_order):
        self.m = modulus
        self.b = base
        self.exact_mul = exact_mul  # product reduced into 0 .. M-1 (else the C remainder)
        self.signed_order = signed_order

    def mul(self, a, b):
        return (a * b) % self.m if self.exact_mul else c_rem(a * b, self.m)

    def answers(self, lines):
        m = self.m
        value = lambda x: (x - 256 if x >= 128 else x) - 96
        longest = max((len(s) for s in lines), default=0)
        power = [1]
        for _ in range(longest):
            power.append(self.mul(power[-1], self.b))
        prefix = []
        for s in lines:
            row = [0]
            for x in s:
                row.append(c_rem(self.mul(row[-1], self.b) + value(x), m))
            prefix.append(row)

        def sub(i, p, n):
            return c_rem(prefix[i][p + n] - self.mul(prefix[i][p], power[n]) + m, m)

        def less(i, a, b, n):
            if not self.signed_order:
                return lines[i][a:a + n] < lines[i][b:b + n]
            lo, hi = 0, n
            while lo < hi:
                mid = (lo + hi + 1) // 2
                if sub(i, a, mid) == sub(i, b, mid):
                    lo = mid
                else:
                    hi = mid - 1
            if lo >= n:
                return False
            return value(lines[i][a + lo]) < value(lines[i][b + lo])

        out = []
        for i, s in enumerate(lines):
            lo, hi, best = 0, len(s) + 1, -1
            while s and hi - lo > 1:
                mid = (lo + hi) // 2
                seen = {sub(j, p, mid) for j, o in enumerate(lines) if j != i for p in range(len(o) - mid + 1)}
                cand = -1
                for p in range(len(s) - mid + 1):
                    if sub(i, p, mid) in seen:
                        continue
                    if cand == -1 or less(i, p, cand, mid):
                        cand = p
                if cand != -1:
                    hi, best = mid, cand
                else:
                    lo = mid
            out.append(None if best == -1 else s[best:best + hi])
        return out


HASH64 = HashMethod(10**18 + 3, 31, True, True)
HASH32 = HashMethod(10**9 + 7, 33, False, False)
MODEL = {"uniqsub_hash64": HASH64, "uniqsub_hash32": HASH32}


def colliding_pair(rng, length, method):
    """Two different letter strings of one length whose polynomial values
    differ by a multiple of the modulus."""
    ones = sum(method.b**k for k in range(length))
    while True:
        t = linesets.random_letters(rng, length, 26)
        v = 0
        for x in t:
            v = v * method.b + (x - 96)
        for k in range(1, 40):
            rest = v - k * method.m - ones
            if rest < 0:
                break
            digits = []
            for _ in range(length):
                rest, d = divmod(rest, method.b)
                digits.append(d)
            if rest == 0 and max(digits) <= 25:
                return t, bytes(97 + d for d in reversed(digits))


def collision_set(rng, method, length):
    """A line whose shorter windows all occur elsewhere and whose whole text
    collides with a window of another line, among random lines."""
    t, u = colliding_pair(rng, length, method)
    lines = [t, t[:-1], t[1:], linesets.random_letters(rng, 3) + u + linesets.random_letters(rng, 2)]
    lines += linesets.letter_set(rng, rng.randint(0, 6), 10, rng.randint(2, 26))
    rng.shuffle(lines)
    return lines


def planted_collisions(rng, method):
    """Letter lines holding one to three colliding pairs t, u of 6 to 8 letters,
    each planted in one of three ways: t alone next to its two shorter windows,
    so that its only unique window is itself, with u inside one other line or
    inside two; or t and u side by side in one line whose other windows of that
    length and all shorter ones occur elsewhere, where the two hashes are the
    line's own and hide nothing."""
    lines = linesets.letter_set(rng, rng.randint(0, 4), 9, rng.randint(2, 26))
    pad = lambda: linesets.random_letters(rng, rng.randint(0, 3))
    for _ in range(rng.randint(1, 3)):
        t, u = colliding_pair(rng, rng.choice((6, 7, 8)), method)
        roll = rng.random()
        if roll < 0.3:
            n, x = len(t), t + u
            lines += [x] + [x[k:k + n] for k in range(1, n)] + [t[:-1], u[1:]]
        else:
            lines += [t, t[:-1], t[1:], pad() + u + pad()]
            if roll < 0.6:
                lines.append(pad() + u + pad())
    rng.shuffle(lines)
    return lines


def run_all(programs, lines):
    stdin = linesets.encode(lines)
    return {p: progtest.run(p, stdin) for p in programs}


class Agreement(progtest.TestCase):
    def check(self, lines, expected):
        """expected: program -> list of answers."""
        results = run_all(expected, lines)
        for p, answers in expected.items():
            res = results[p]
            self.assertEqual(0, res.status, f"{p}: {res.stderr!r}")
            self.assertEqual(linesets.expected_output(answers), res.stdout, f"{p} on {lines!r}")

    def test_letter_sets_all_agree(self):
        rng = random.Random(6101)
        rounds = 15 if progtest.SANITIZED else 60
        for k in range(rounds):
            lines = linesets.letter_set(rng, rng.randint(1, 30), rng.randint(1, 25), rng.choice((2, 3, 4, 26)))
            with self.subTest(round=k):
                answers = linesets.shortest_unique(lines)
                self.check(lines, {p: answers for p in DIRECT + HASHED})

    def test_other_bytes_follow_each_method(self):
        rng = random.Random(6102)
        rounds = 10 if progtest.SANITIZED else 40
        signed_differs = 0
        for k in range(rounds):
            lines = linesets.byte_set(rng, rng.randint(1, 14), rng.randint(1, 12), rng.randint(3, 13))
            with self.subTest(round=k):
                answers = linesets.shortest_unique(lines)
                expected = {p: answers for p in DIRECT}
                expected.update({p: MODEL[p].answers(lines) for p in HASHED})
                self.assertEqual(answers, expected["uniqsub_hash32"], "no collision expected at these lengths")
                signed_differs += expected["uniqsub_hash64"] != answers
                self.check(lines, expected)
        self.assertGreater(signed_differs, 0, "the signed byte order was never exercised")

    def test_collisions_move_hashed_answers(self):
        rng = random.Random(6103)
        rounds = 4 if progtest.SANITIZED else 12
        for p, lengths in (("uniqsub_hash32", (6, 7, 8)), ("uniqsub_hash64", (13, 14, 15))):
            moved = 0
            for k in range(rounds):
                lines = collision_set(rng, MODEL[p], rng.choice(lengths))
                with self.subTest(program=p, round=k):
                    answers = linesets.shortest_unique(lines)
                    moved += MODEL[p].answers(lines) != answers
                    expected = {q: answers for q in DIRECT} | {q: MODEL[q].answers(lines) for q in HASHED}
                    self.check(lines, expected)
            self.assertEqual(rounds, moved, f"{p}: every planted collision changes an answer")

    def test_larger_sets_hashed(self):
        # Many line lengths at once: the bisections of all lines test many lengths in each round.
        rng = random.Random(6104)
        count, longest = (80, 30) if progtest.SANITIZED else (400, 60)
        for alphabet in (2, 5, 26):
            lines = linesets.letter_set(rng, count, longest, alphabet)
            answers = linesets.shortest_unique(lines)
            with self.subTest(alphabet=alphabet):
                self.check(lines, {p: answers for p in HASHED})

    def test_hash32_collisions_many_at_once(self):
        # Several planted pairs per set, some answers moved by two collisions, some by none.
        rng = random.Random(6105)
        rounds = 10 if progtest.SANITIZED else 40
        moved = 0
        for k in range(rounds):
            lines = planted_collisions(rng, HASH32)
            with self.subTest(round=k):
                answers = linesets.shortest_unique(lines)
                hashed = HASH32.answers(lines)
                moved += hashed != answers
                self.check(lines, {"uniqsub_hash32": hashed, "uniqsub_naive": answers})
        self.assertGreater(moved, rounds // 2)

    def test_short_colliding_bytes_follow_each_method(self):
        # Letter values run from -224 to 31, so two-byte windows collide outright:
        # under base 33, a,0xFF and grave,space are both -64 (33 - 97, 0 - 64); under
        # base 31, a,grave and grave,0x7F are both 31, a,0x01 and grave,space both -64.
        # Collisions then hide windows and misorder prefixes at every length.
        rng = random.Random(6106)
        pools = (b"`ab \xff", b"`ab\x7f \x01", b"`ab \xff\x7f\x01\x00!\x80")
        small, large = (24, 3) if progtest.SANITIZED else (120, 12)
        moved = {p: 0 for p in HASHED}
        for k in range(small + large):
            count, longest = (rng.randint(2, 12), rng.randint(2, 14)) if k < small else (rng.randint(20, 50), 40)
            lines = linesets.pooled_set(rng, count, longest, pools[k % 3])
            with self.subTest(round=k):
                answers = linesets.shortest_unique(lines)
                expected = {p: MODEL[p].answers(lines) for p in HASHED}
                for p in HASHED:
                    moved[p] += expected[p] != answers
                expected["uniqsub_list"] = answers
                self.check(lines, expected)
        for p in HASHED:
            self.assertGreater(moved[p], (small + large) // 10, p)


if __name__ == "__main__":
    progtest.main()
