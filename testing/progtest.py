"""Program-level test harness shared by every subsystem's tests.

A test script imports this module, writes unittest.TestCase classes and ends
with `progtest.main()`. The programs are found in $BIN_DIR (set by CTest).

Every run made through `run` also checks what must hold for any program on any
input: it was not killed by a signal, it did not time out, and no sanitizer
reported anything. Test classes derive from `progtest.TestCase`, whose
assertEqual reports a long mismatch by its first difference at once instead
of building a diff of the whole values.
"""

import os
import subprocess
import sys
import unittest
from dataclasses import dataclass, field

BIN_DIR = os.environ.get("BIN_DIR", os.path.join(os.path.dirname(__file__), "..", "build", "release", "bin"))
TEST_BIN_DIR = os.environ.get("TEST_BIN_DIR", os.path.join(BIN_DIR, "..", "test-bin"))
SANITIZED = os.environ.get("SANITIZED", "0").lower() in ("1", "on", "true", "yes")

# Instrumented programs run several times slower.
TIME_SCALE = 10 if SANITIZED else 1
DEFAULT_TIMEOUT = 60

SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"runtime error:", b"ERROR: LeakSanitizer", b"SUMMARY: UndefinedBehaviorSanitizer")


class ProgramFault(AssertionError):
    pass


@dataclass
class Result:
    stdout: bytes
    stderr: bytes
    status: int

    @property
    def text(self):
        return self.stdout.decode("latin-1")


def program(name):
    for folder in (BIN_DIR, TEST_BIN_DIR):
        path = os.path.join(folder, name)
        if os.path.exists(path):
            return path
    raise ProgramFault(f"{name}: not built (looked in {BIN_DIR} and {TEST_BIN_DIR})")


def _as_bytes(data):
    if data is None:
        return b""
    if isinstance(data, str):
        return data.encode("latin-1")
    return bytes(data)


def run(name, stdin=b"", args=(), timeout=DEFAULT_TIMEOUT):
    """Runs one program to completion and returns its Result. Arguments are
    passed as text, bytes arguments byte for byte."""
    cmd = [program(name)] + [a if isinstance(a, bytes) else str(a) for a in args]
    try:
        proc = subprocess.run(cmd, input=_as_bytes(stdin), capture_output=True, timeout=timeout * TIME_SCALE)
    except subprocess.TimeoutExpired:
        raise ProgramFault(f"{name} {list(args)}: no answer within {timeout * TIME_SCALE} s")
    check_sound(name, proc.returncode, proc.stderr)
    return Result(proc.stdout, proc.stderr, proc.returncode)


def check_sound(name, status, stderr):
    if status < 0:
        raise ProgramFault(f"{name}: killed by signal {-status}; stderr: {stderr[-2000:]!r}")
    for mark in SANITIZER_MARKS:
        if mark in stderr:
            raise ProgramFault(f"{name}: sanitizer report:\n{stderr.decode('latin-1')[-4000:]}")


# Values longer than this (characters or bytes; items of a list or tuple) are
# compared by their first difference: unittest's diff of two long values that
# differ in many places can take minutes (quadratic in the differing lines).
LONG_VALUE = 1000
LONG_SEQUENCE = 100
EXCERPT = 40


def first_difference(a, b):
    """The first index at which the sequences differ (the shorter one's
    length when one is a prefix of the other); None when they are equal."""
    if a == b:
        return None
    lo, hi = 0, min(len(a), len(b))
    # The prefix a[:lo] matches; halve the rest by slice comparisons.
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if a[lo:mid] == b[lo:mid]:
            lo = mid
        else:
            hi = mid
    return lo if lo < min(len(a), len(b)) and a[lo] != b[lo] else hi


def _short_repr(item):
    text = repr(item)
    return text if len(text) <= 2 * EXCERPT else f"{text[:2 * EXCERPT]}... ({len(text)} characters)"


def _excerpt(value, at):
    """The neighbourhood of index `at`: a slice of a text, or the items
    around it, each cut short."""
    if isinstance(value, (str, bytes)):
        start = max(0, at - EXCERPT // 2)
        end = at + EXCERPT
        piece = repr(value[start:end])
    else:
        start = max(0, at - 2)
        end = at + 3
        piece = "[" + ", ".join(_short_repr(item) for item in value[start:end]) + "]"
    return ("..." if start else "") + piece + ("..." if end < len(value) else "")


def _is_long(value):
    if not isinstance(value, (list, tuple)):
        return len(value) > LONG_VALUE
    return len(value) > LONG_SEQUENCE or any(
        isinstance(x, (str, bytes, list, tuple)) and len(x) > LONG_VALUE for x in value)


def describe_difference(first, second):
    """One short text: the lengths, where the two first differ, and the
    neighbourhood of that place in each."""
    at = first_difference(first, second)
    text = f"lengths {len(first)} and {len(second)}, first difference at index {at}"
    if isinstance(first, (list, tuple)) and at < len(first) and at < len(second):
        inner_first, inner_second = first[at], second[at]
        if isinstance(inner_first, (str, bytes)) and type(inner_first) is type(inner_second):
            return f"{text}; in that item, {describe_difference(inner_first, inner_second)}"
    return f"{text}: {_excerpt(first, at)} against {_excerpt(second, at)}"


class TestCase(unittest.TestCase):
    """unittest.TestCase whose assertEqual on long texts, byte strings, lists
    and tuples reports the first difference and its neighbourhood only."""

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        for kind in (str, bytes, list, tuple):
            self.addTypeEqualityFunc(kind, self._assert_sequence_equal)

    def _assert_sequence_equal(self, first, second, msg=None):
        if first == second:
            return
        if not (_is_long(first) or _is_long(second)):
            short = {str: self.assertMultiLineEqual, list: self.assertListEqual, tuple: self.assertTupleEqual}
            if type(first) in short:
                return short[type(first)](first, second, msg)
            return self._baseAssertEqual(first, second, msg)
        self.fail(self._formatMessage(msg, describe_difference(first, second)))


@dataclass
class Case:
    """One program run and what it must give.

    stdout is compared byte for byte when given (None: not compared);
    stderr is a fragment that must occur in standard error (None: not checked,
    "" : standard error must be empty).
    """

    program: str
    stdin: object
    stdout: object = None
    status: int = 0
    stderr: object = None
    args: tuple = field(default_factory=tuple)
    note: str = ""


def check_case(test, case):
    res = run(case.program, case.stdin, case.args)
    where = f"{case.program} {case.note or repr(_as_bytes(case.stdin)[:60])}"
    if case.stdout is not None:
        test.assertEqual(_as_bytes(case.stdout), res.stdout, f"{where}: standard output")
    test.assertEqual(case.status, res.status, f"{where}: exit status; stderr {res.stderr[-500:]!r}")
    if case.stderr is not None:
        want = _as_bytes(case.stderr)
        if want == b"":
            test.assertEqual(b"", res.stderr, f"{where}: standard error must be empty")
        else:
            test.assertIn(want, res.stderr, f"{where}: standard error")
    return res


def check_cases(test, cases):
    for case in cases:
        with test.subTest(program=case.program, note=case.note or repr(_as_bytes(case.stdin)[:40])):
            check_case(test, case)


def check_rejected(test, name, stdin, args=(), fragment=None):
    """The program must refuse the input: one message line on standard error,
    a non-zero status, no signal and no sanitizer report."""
    res = run(name, stdin, args)
    where = f"{name} {_as_bytes(stdin)[:60]!r}"
    test.assertNotEqual(0, res.status, f"{where}: must be refused")
    test.assertIn(f"{name}: error: ".encode(), res.stderr, f"{where}: message on standard error")
    if fragment is not None:
        test.assertIn(_as_bytes(fragment), res.stderr, where)
    return res


def main():
    unittest.main(argv=[sys.argv[0]] + sys.argv[1:], verbosity=1)
