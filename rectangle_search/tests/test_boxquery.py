import os
import random
import select
import subprocess

import progtest
from progtest import Case
from rect_peer import LINE_DEADLINE, REPLIES, ExchangeFault, LineReader, play, query_bound

I32_MAX = 2**31 - 1
LARGE = (10**9, I32_MAX, I32_MAX - 1, 2**30, 2**30 + 1)


def shapes(n):
    """Hidden sets that stress the searches: corners, full grid, thin strips."""
    mid = (n + 1) // 2
    return {
        "top-left corner": [(1, 1, 1, 1)],
        "bottom-right corner": [(n, n, n, n)],
        "other corners": [(1, n, 1, n), (n, 1, n, 1)],
        "full grid": [(1, 1, n, n)],
        "first row": [(1, 1, 1, n)],
        "last column": [(1, n, n, n)],
        "middle cross": [(mid, 1, mid, n), (1, mid, n, mid)],
        "single inner cell": [(mid, max(1, mid - 1), mid, max(1, mid - 1))],
        "no cell": [],
    }


class Exchanges(progtest.TestCase):
    def test_exact_query_lines(self):
        ex = play(2, [(2, 1, 2, 1)])
        self.assertEqual([(1, 1, 1, 2), (1, 1, 2, 1), (2, 1, 2, 2), (1, 2, 2, 2)], ex.queries)
        self.assertEqual((2, 1, 2, 1), ex.answer)
        ex = play(8, [(3, 5, 3, 5)])
        self.assertEqual(12, len(ex.queries))
        self.assertEqual((3, 5, 3, 5), ex.answer)
        # Each query spans the whole grid in the coordinate it does not bisect.
        self.assertEqual([(1, 1, 4, 8), (1, 1, 2, 8), (1, 1, 3, 8)], ex.queries[:3])
        self.assertEqual([(5, 1, 8, 8), (3, 1, 8, 8), (4, 1, 8, 8)], ex.queries[6:9])

    def test_tiny_grids_ask_nothing(self):
        for n in (1, 0, -5, -(2**31)):
            with self.subTest(n=n):
                self.assertEqual([], play(n, [(1, 1, 1, 1)] if n == 1 else []).queries)

    def test_only_the_sign_of_a_reply_counts(self):
        for n in (2, 3, 8, 1000, I32_MAX):
            for name, hidden in (("none", []), ("full", [(1, 1, n, n)]), ("cell", [(n // 2 + 1, 1, n // 2 + 1, 1)])):
                for reply in REPLIES:
                    with self.subTest(n=n, hidden=name, reply=reply):
                        play(n, hidden, reply)

    def test_shapes_small_to_largest(self):
        for n in (2, 3, 4, 5, 7, 16, 17, 100) + LARGE:
            for name, hidden in shapes(n).items():
                with self.subTest(n=n, hidden=name):
                    ex = play(n, hidden, "count")
                    # Every search narrows to one value; a grid of 2^k cells
                    # per side takes exactly k queries per search.
                    if n & (n - 1) == 0:
                        self.assertEqual(query_bound(n), len(ex.queries))

    def test_generated_hidden_sets(self):
        rng = random.Random(9101)
        rounds = 40 if progtest.SANITIZED else 120
        for round_ in range(rounds):
            n = rng.choice((rng.randint(2, 40), rng.randint(2, 10**6), rng.choice(LARGE)))
            hidden = []
            for _ in range(rng.randint(0, 4)):
                r1, r2 = sorted(rng.randint(1, n) for _ in range(2))
                c1, c2 = sorted(rng.randint(1, n) for _ in range(2))
                hidden.append((r1, c1, r2, c2) if rng.random() < 0.5 else (r1, c1, r1, c1))
            with self.subTest(round=round_, n=n, hidden=hidden):
                play(n, hidden, rng.choice(list(REPLIES)))


class PeerChecks(progtest.TestCase):
    """The peer must catch the faults it is meant to catch."""

    def test_faulty_exchanges_are_caught(self):
        faults = {
            "outside the": dict(size_text="9\n"),
            "expected": dict(size_text="4\n"),
            "before the reply": dict(command=["sh", "-c", "printf '? 1 1 4 8\\n? 1 1 2 8\\n'; cat >/dev/null"]),
            "more than 12 queries": dict(command=["sh", "-c", "while read r; do echo '? 1 1 1 1'; done"]),
            "without an answer": dict(command=["sh", "-c", "read n; echo '? 1 1 8 8'; read r"]),
        }
        for message, fault in faults.items():
            with self.subTest(message=message), self.assertRaisesRegex(ExchangeFault, message):
                play(8, [(3, 5, 3, 5)], **fault)


class UnreadableInput(progtest.TestCase):
    def test_missing_or_bad_grid_size(self):
        for stdin in ("", " \n", "x", "-", "2147483648\n", "-2147483649\n", "99999999999999999999\n"):
            with self.subTest(stdin=stdin):
                res = progtest.check_rejected(self, "boxquery", stdin)
                self.assertEqual(b"", res.stdout)

    def test_unreadable_reply_stops_the_run(self):
        # The queries written before the bad reply, and not one more.
        cases = [
            ("8\n", 1, "end of input"),
            ("8\nabc\n", 1, "not a number"),
            ("8\n\n\n", 1, "blank lines then end"),
            ("8\n1\n-\n", 2, "sign alone"),
            ("8\n1 0\n1x\n", 4, "number then junk"),
            ("2\n1\n1\n1\n", 4, "end of input before the last reply"),
        ]
        for stdin, queries, note in cases:
            with self.subTest(note=note):
                res = progtest.check_rejected(self, "boxquery", stdin, fragment=f"reply to query {queries}")
                lines = res.stdout.split(b"\n")
                self.assertEqual(queries, len(lines) - 1, res.stdout)
                self.assertTrue(all(line.startswith(b"? ") for line in lines[:-1]), res.stdout)

    def test_replies_given_ahead(self):
        progtest.check_cases(self, [
            Case("boxquery", "2\n1\n1\n1\n1\n", b"? 1 1 1 2\n? 1 1 2 1\n? 2 1 2 2\n? 1 2 2 2\n! 1 1 2 2\n", stderr=""),
            Case("boxquery", "2 0 0 0 0", b"? 1 1 1 2\n? 1 1 2 1\n? 2 1 2 2\n? 1 2 2 2\n! 2 2 1 1\n", stderr=""),
            Case("boxquery", "1\n", b"! 1 1 1 1\n", stderr=""),
        ])

    def assert_stops_with_message(self, proc, fragment):
        """Closes the program's input, then requires status 1 and the message."""
        proc.stdin.close()
        status = proc.wait(10 * progtest.TIME_SCALE)
        stderr = proc.stderr.read()
        progtest.check_sound("boxquery", status, stderr)
        self.assertEqual(1, status, f"must stop with status 1 and {fragment!r}; standard error {stderr!r}")
        self.assertIn(fragment, stderr)

    def test_peer_that_goes_away(self):
        proc = subprocess.Popen([progtest.program("boxquery")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, bufsize=0)
        proc.stdin.write(b"1000\n")
        ready, _, _ = select.select([proc.stdout], [], [], LINE_DEADLINE)
        self.assertTrue(ready, f"the first query arrived late or never (within {LINE_DEADLINE} s)")
        self.assertTrue(os.read(proc.stdout.fileno(), 100).startswith(b"? "))
        proc.stdout.close()
        self.assert_stops_with_message(proc, b"boxquery: error: ")

    def test_peer_that_stops_reading_before_the_answer(self):
        # Every query is read and answered, but the peer closes its end
        # before the answer line: writing it must fail with the message, not
        # pass unnoticed into the flush at exit.
        for n, queries in ((2, 4), (1, 0)):
            with self.subTest(n=n):
                proc = subprocess.Popen([progtest.program("boxquery")], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
                out = LineReader(proc.stdout.fileno())
                # The grid size, then each reply, goes out only after the
                # line before it has been read.
                pending = f"{n}\n".encode()
                for k in range(queries):
                    proc.stdin.write(pending)
                    pending = b"1\n"
                    self.assertTrue(out.line(f"query {k + 1}").startswith(b"? "))
                proc.stdout.close()
                proc.stdin.write(pending)
                self.assert_stops_with_message(proc, b"boxquery: error: cannot write to the peer")

    def test_peer_that_stops_reading(self):
        # The replies are all there, but nobody reads the queries: the first
        # flush fails, which must be a message, not a broken-pipe signal.
        proc = subprocess.Popen([progtest.program("boxquery")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, bufsize=0)
        proc.stdout.close()
        proc.stdin.write(b"1000\n" + b"1\n" * 40)
        self.assert_stops_with_message(proc, b"boxquery: error: cannot write to the peer")


if __name__ == "__main__":
    progtest.main()
