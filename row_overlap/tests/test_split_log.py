import random

import progtest
from progtest import Case
from rowcases import best_shared, random_rows, test_text

SECONDS = r"\d+(\.\d+)?"
V1_WORDS = ["reading", "hashing", None, "get magic", "first part", "second part"]
V2_WORDS = ["reading", "hashing", "preparation", "first part", "second part"]


def log_pattern(words, limit=None):
    lines = [rf"{limit}\n" if w is None else rf"{w} {SECONDS}\n" for w in words]
    return "^" + "".join(lines) + "$"


def light_limit(rows, weight):
    """The cost model's choice, worked out from the value frequencies."""
    n = len(rows)
    freq = {}
    for row in rows:
        for v in row:
            freq[v] = freq.get(v, 0) + 1
    ordered = sorted(freq.values())
    d = len(ordered)
    pairs = n * (n - 1) // 2
    best, limit, work = pairs * (d + 31) // 32, 0, 0
    for i in range(1, d + 1):
        c = ordered[i - 1]
        work += c * (c - 1) // 2
        if i == d or c < ordered[i]:
            cost = weight * work + pairs * ((d + 31 - i) >> 5)
            if cost < best:
                best, limit = cost, c + 1
    return limit


class PhaseLog(progtest.TestCase):
    def check_log(self, program, text, stdout, pattern):
        res = progtest.run(program, text)
        self.assertEqual(0, res.status, res.stderr)
        self.assertEqual(stdout, res.stdout, program)
        self.assertRegex(res.stderr.decode(), pattern, program)

    def test_phase_words_order_and_form(self):
        for text, answer, v1_limit in [
            (b"3 3\n1 2 3\n2 3 4\n4 5 6\n", b"3\n", 0),
            (b"0 0\n", b"0\n", 0),
            (b"1 3\n4 5 6\n", b"0\n", 0),
            (b"4 0\n\n\n\n\n", b"1\n", 0),
            (b"4 2\n1 2\n1 3\n1 4\n1 5\n", b"2\n", 0),  # no split beats all heavy
        ]:
            self.check_log("rowpair_split_v1", text, answer, log_pattern(V1_WORDS, v1_limit))
            self.check_log("rowpair_split_v2", text, answer, log_pattern(V2_WORDS))

    def test_the_two_weights_choose_different_limits(self):
        rows = [[7]] * 90 + [[8]] * 2 + [[9]] * 2 + [[v] for v in range(10, 16)]
        self.assertEqual((91, 2), (light_limit(rows, 1), light_limit(rows, 2)))
        self.check_log("rowpair_split_v1", test_text(rows), b"2\n", log_pattern(V1_WORDS, 2))
        self.check_log("rowpair_split_v2", test_text(rows), b"2\n", log_pattern(V2_WORDS))

    def test_light_limit_follows_the_cost_model(self):
        rng = random.Random(8)
        shapes = [(60, 8, 40, None), (200, 30, 400, None), (150, 40, 300, "skewed"), (90, 50, 60, None)]
        for n, m, span, kind in shapes:
            values = list(range(span))
            weights = [1 / (1 + v) for v in values] if kind else None
            rows = random_rows(rng, n, m, values, weights)
            self.check_log("rowpair_split_v1", test_text(rows), f"{best_shared(rows)}\n".encode(),
                           log_pattern(V1_WORDS, light_limit(rows, 2)))

    def test_two_rows_log_nothing_and_many_rows_log_two_phases(self):
        rng = random.Random(3)
        rows = random_rows(rng, 2001, 4, list(range(1, 225)))
        for program in ("rowpair_split_v1", "rowpair_split_v2"):
            progtest.check_case(self, Case(program, b"2 2\n1 2\n2 3\n", b"2\n", stderr=""))
            self.check_log(program, test_text(rows), f"{best_shared(rows)}\n".encode(),
                           log_pattern(["reading", "hashing"]))


if __name__ == "__main__":
    progtest.main()
