"""What bench/cases modules use: the Bench record, input makers and the runner."""

import hashlib
import os
import random
import subprocess
import time
from dataclasses import dataclass, field
from typing import Callable, Optional


@dataclass
class Bench:
    """One benchmark run.

    name: the deliverable; size: a short label of the input; make_input: a
    function returning the input bytes (cached on disk by `key`); work: the
    natural work measure of the run (cells, states, pairs, ...) and its unit;
    slow: where the input is one the program's method is slow on by design,
    why (printed with the figure in the cost table).
    """

    name: str
    size: str
    make_input: Callable[[], bytes]
    key: str
    args: tuple = field(default_factory=tuple)
    work: Optional[float] = None
    unit: str = ""
    slow: str = ""


class Context:
    def __init__(self, bin_dir, input_dir):
        self.bin_dir = bin_dir
        self.input_dir = input_dir
        os.makedirs(input_dir, exist_ok=True)

    def program(self, name):
        return os.path.join(self.bin_dir, name)

    def generate(self, name, *args):
        """Output of one of the project's generators."""
        return subprocess.run([self.program(name)] + [str(a) for a in args], check=True, capture_output=True).stdout

    def input_path(self, bench):
        digest = hashlib.sha1(bench.key.encode()).hexdigest()[:16]
        path = os.path.join(self.input_dir, f"{bench.name}-{digest}.in")
        if not os.path.exists(path):
            data = bench.make_input()
            with open(path + ".tmp", "wb") as f:
                f.write(data)
            os.replace(path + ".tmp", path)
        return path


def random_word(length, alphabet, seed):
    rng = random.Random(seed)
    letters = bytes(range(ord("a"), ord("a") + alphabet))
    return bytes(rng.choice(letters) for _ in range(length))


@dataclass
class Measure:
    seconds: float
    peak_kib: int
    status: int


TIME = "/usr/bin/time"


def measure(ctx, bench):
    """Runs the program once on its input. Peak memory comes from /usr/bin/time
    where it is installed: the rusage of a child forked from this Python
    process would count the Python image it started from."""
    path = ctx.input_path(bench)
    cmd = [ctx.program(bench.name)] + [str(a) for a in bench.args]
    report = os.path.join(ctx.input_dir, "time.report")
    use_time = os.path.exists(TIME)
    if use_time:
        cmd = [TIME, "-f", "%M", "-o", report] + cmd
    with open(path, "rb") as stdin, open(os.devnull, "wb") as devnull:
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdin=stdin, stdout=devnull, stderr=devnull)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        seconds = time.monotonic() - start
    peak_kib = usage.ru_maxrss
    if use_time:
        with open(report) as f:
            lines = f.read().split()
        # time reports a non-zero status on the line before the figure.
        peak_kib = int(lines[-1])
        proc.returncode = _status_of_report(lines, proc.returncode)
    return Measure(seconds, peak_kib, proc.returncode)


def _status_of_report(words, status):
    if "status" in words:
        return int(words[words.index("status") + 1])
    return status


HEADER = f"{'deliverable':<20} {'input':<34} {'wall s':>9} {'peak MiB':>9} {'status':>6}  work/s"


def format_row(bench, m):
    rate = ""
    if bench.work is not None and m.seconds > 0:
        rate = f"{bench.work / m.seconds:.3g} {bench.unit}/s"
    return f"{bench.name:<20} {bench.size:<34} {m.seconds:>9.3f} {m.peak_kib / 1024:>9.1f} {m.status:>6}  {rate}"


def _seconds(m):
    return f"{m.seconds:.2f}" if m.seconds < 10 else f"{m.seconds:.0f}"


def _outcome(m):
    """What a run that did not answer did, as the table says it."""
    return {0: "", 1: " (refused, status 1)", 3: " (stops at its check, status 3)"}.get(m.status, f" (status {m.status})")


def markdown_tables(problems, runs):
    """The cost tables of the README: one per problem, a row per run, then the
    runs that are slow by their program's method.

    problems: list of Problem records in README order; runs: (bench, Measure)
    pairs in the order measured."""
    lines = []
    for problem in problems:
        mine = [(b, m) for b, m in runs if b.name in problem.costs]
        if not mine:
            continue
        lines += [f"**{problem.title}** ({problem.sizes})", "",
                  "| program | time grows as | memory grows as | input | wall s | peak MiB |",
                  "|---|---|---|---|--:|--:|"]
        order = list(problem.costs)
        shown = set()
        for bench, m in sorted(mine, key=lambda r: order.index(r[0].name)):
            time_cost, memory_cost = problem.costs[bench.name]
            first = bench.name not in shown
            shown.add(bench.name)
            head = f"`{bench.name}` | {time_cost} | {memory_cost}" if first else " | | "
            lines.append(f"| {head} | {bench.size}{_outcome(m)} | {_seconds(m)} | {m.peak_kib / 1024:.1f} |")
        lines.append("")
    notes = {}
    for bench, m in runs:
        if bench.slow:
            notes.setdefault(bench.slow, []).append(
                f"`{bench.name}` on {bench.size}: {_seconds(m)} s, {m.peak_kib / 1024:.0f} MiB{_outcome(m)}")
    if notes:
        lines += ["**Slow or large by method, kept on purpose.** These costs are the methods' own, not faults; "
                  "the programs are not meant to do better on these inputs.", ""]
        lines += [f"- {'; '.join(figures)}. {note}" for note, figures in notes.items()]
        lines.append("")
    return "\n".join(lines)


@dataclass
class Problem:
    """A problem's heading in the cost table, and for each of its programs
    how time and memory grow with the input, from the method (the keys are in
    README order). Modules of one problem give the same order; the first
    one's title and sizes head the table."""

    order: int
    title: str
    sizes: str
    costs: dict
