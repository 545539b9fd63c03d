"""A peer for boxquery: holds hidden cells, answers its queries over pipes and
checks the exchange.

Hidden cells are given as rectangles (r1, c1, r2, c2), 1-based and inclusive,
so that grids of any size up to 2^31 - 1 are answered by arithmetic.
"""

import os
import re
import select
import subprocess
from dataclasses import dataclass, field

import progtest

QUERY = re.compile(rb"\? (\d+) (\d+) (\d+) (\d+)\n")
ANSWER = re.compile(rb"! (-?\d+) (-?\d+) (-?\d+) (-?\d+)\n")
WAIT = 10 * progtest.TIME_SCALE
# How long the peer waits for each line the program owes it (a query, the
# answer, the end of output). A flushed line arrives within milliseconds; an
# unflushed one never does, and the exchange fails at this deadline.
LINE_DEADLINE = 5.0 if progtest.SANITIZED else 2.0
# How long the peer watches for a line the program writes before it has
# read the reply to its previous query.
EARLY_WRITE_WATCH = 0.0005


def query_bound(n):
    """4 * ceil(log2 n) for n >= 2, none for smaller grids."""
    return 4 * (n - 1).bit_length() if n >= 2 else 0


def cells_inside(hidden, query):
    x1, y1, x2, y2 = query
    total = 0
    for r1, c1, r2, c2 in hidden:
        rows = min(r2, x2) - max(r1, x1) + 1
        cols = min(c2, y2) - max(c1, y1) + 1
        if rows > 0 and cols > 0:
            total += rows * cols
    return total


def bounding_box(n, hidden):
    """The expected answer; with no hidden cell the searches end at n, n, 1, 1."""
    if n <= 1:
        return (1, 1, 1, 1)
    if not hidden:
        return (n, n, 1, 1)
    return (min(h[0] for h in hidden), min(h[1] for h in hidden), max(h[2] for h in hidden),
            max(h[3] for h in hidden))


REPLIES = {
    "one": lambda count: 1 if count else 0,
    "count": lambda count: count,
    "negative": lambda count: count if count else -7,
    "extremes": lambda count: 2**63 - 1 if count else -(2**63),
}


@dataclass
class Exchange:
    queries: list = field(default_factory=list)
    answer: tuple = None


class ExchangeFault(AssertionError):
    pass


class LineReader:
    def __init__(self, fd):
        self.fd = fd
        self.pending = b""
        self.closed = False

    def fill(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return False
        chunk = os.read(self.fd, 65536)
        if not chunk:
            self.closed = True
        self.pending += chunk
        return bool(chunk)

    def line(self, what):
        """The next line, None at the end of output; `what` names the line
        awaited, for the report of a line that arrives late or never."""
        while b"\n" not in self.pending:
            if self.closed:
                return None
            if not self.fill(LINE_DEADLINE) and not self.closed:
                _late_exchanges.append(what)
                raise ExchangeFault(f"{what} arrived late or never: no complete line within {LINE_DEADLINE} s "
                                    f"(written but not flushed?); received so far {self.pending[-200:]!r}")
        line, _, self.pending = self.pending.partition(b"\n")
        return line + b"\n"


# The exchanges that waited in vain for a line. After one, every later play
# fails at once: the same fault would otherwise cost each exchange of a test
# its own deadline.
_late_exchanges = []


def play(n, hidden, reply="one", size_text=None, command=None):
    """Runs boxquery against the hidden cells and returns the Exchange after
    checking it: strict alternation, well-formed queries inside the grid, the
    query bound, the answer, nothing after it, status 0 and a quiet stderr.
    `size_text` replaces the first line sent; `command` the program run."""
    if _late_exchanges:
        raise ExchangeFault(f"not played: an earlier exchange waited in vain for the {_late_exchanges[0]}")
    proc = subprocess.Popen(command or [progtest.program("boxquery")], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, bufsize=0)
    out = LineReader(proc.stdout.fileno())
    exchange = Exchange()
    answer_of = REPLIES[reply]
    try:
        proc.stdin.write((size_text if size_text is not None else f"{n}\n").encode())
        while exchange.answer is None:
            line = out.line(f"line (query or answer) after the reply to query {len(exchange.queries)}"
                            if exchange.queries else "first line (query or answer)")
            if line is None:
                raise ExchangeFault(f"output ended without an answer after {len(exchange.queries)} queries")
            if out.pending or out.fill(EARLY_WRITE_WATCH):
                raise ExchangeFault(f"wrote {out.pending!r} before the reply to {line!r}")
            query = QUERY.fullmatch(line)
            if query:
                x1, y1, x2, y2 = (int(v) for v in query.groups())
                if not (1 <= x1 <= x2 <= n and 1 <= y1 <= y2 <= n):
                    raise ExchangeFault(f"query {line!r} outside the {n} x {n} grid or reversed")
                exchange.queries.append((x1, y1, x2, y2))
                if len(exchange.queries) > query_bound(n):
                    raise ExchangeFault(f"more than {query_bound(n)} queries for n = {n}")
                proc.stdin.write(f"{answer_of(cells_inside(hidden, (x1, y1, x2, y2)))}\n".encode())
                continue
            answer = ANSWER.fullmatch(line)
            if not answer:
                raise ExchangeFault(f"unexpected line {line!r}")
            exchange.answer = tuple(int(v) for v in answer.groups())
        proc.stdin.close()
        while out.fill(LINE_DEADLINE):
            pass
        if out.pending:
            raise ExchangeFault(f"output after the answer: {out.pending!r}")
        status = proc.wait(WAIT)
        stderr = proc.stderr.read()
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    progtest.check_sound("boxquery", status, stderr)
    if status != 0 or stderr:
        raise ExchangeFault(f"status {status}, stderr {stderr!r}")
    expected = bounding_box(n, hidden)
    if exchange.answer != expected:
        raise ExchangeFault(f"answer {exchange.answer}, expected {expected} for n = {n}, hidden {hidden}")
    return exchange
