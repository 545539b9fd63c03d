import unittest

import progtest
from progtest import Case


class PlatformLayer(progtest.TestCase):
    def test_deep_recursion_fits_the_stack(self):
        # About 100 bytes a frame: two million levels need about 200 MiB.
        res = progtest.run("platform_probe", args=("recurse", 2000000))
        self.assertEqual(0, res.status, res.stderr)

    def test_reports_and_statuses(self):
        progtest.check_case(self, Case("platform_probe", "", b"before\nafter\n", 0, "", args=("check", 1)))
        res = progtest.run("platform_probe", args=("check", 2))
        self.assertEqual(3, res.status)
        self.assertEqual(b"before\n", res.stdout)
        self.assertRegex(res.stderr.decode(),
                         r"^platform_probe: platform/tests/platform_probe\.cpp:\d+: Assertion `n == 1' failed\.\n$")
        progtest.check_cases(self, [
            Case("platform_probe", "", b"", 1, "platform_probe: error: value 7 out of range\n", args=("fatal", 7)),
            Case("platform_probe", "", b"", 1, "platform_probe: error: ", args=("range", 5)),
            Case("platform_probe", "", b"", 42, "", args=("status", 42)),
        ])

    @unittest.skipIf(progtest.SANITIZED, "the sanitizers' allocator reports an impossible request itself")
    def test_memory_exhaustion_is_reported(self):
        progtest.check_case(self, Case("platform_probe", "", b"", 1, "platform_probe: error: out of memory\n",
                                       args=("alloc", 2**63)))


if __name__ == "__main__":
    progtest.main()
