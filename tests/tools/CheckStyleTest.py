#!/usr/bin/env python3
"""tools/check-style on a small git tree of its own: a C++ file the build
compiles is checked whether git tracks it yet or not; one under an ignored
folder (a build tree) is not."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECK = ROOT / "tools" / "check-style"
FORMATTED = "int answer()\n{\n    return 42;\n}\n"
UNFORMATTED = "int   answer( ){return 42;}\n"


class CheckStyle(unittest.TestCase):
    def setUp(self):
        self.tree = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        shutil.copy(ROOT / ".clang-format", self.tree / ".clang-format")
        (self.tree / "tools").mkdir()
        (self.tree / "tools" / "qmllint-file-wide.txt").write_text("")
        (self.tree / ".gitignore").write_text("/build/\n")
        (self.tree / "src").mkdir()
        (self.tree / "src" / "Kept.cpp").write_text(FORMATTED)
        subprocess.run(["git", "init", "-q", str(self.tree)], check=True)
        subprocess.run(["git", "-C", str(self.tree), "add", "."], check=True)

    def check(self):
        return subprocess.run([sys.executable, str(CHECK), "--root", str(self.tree)],
                              capture_output=True, text=True)

    def test_a_new_file_not_yet_added_is_checked_and_an_ignored_one_is_not(self):
        self.assertEqual(self.check().returncode, 0)
        (self.tree / "src" / "New.cpp").write_text(UNFORMATTED)
        (self.tree / "build").mkdir()
        (self.tree / "build" / "moc_New.cpp").write_text(UNFORMATTED)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("src/New.cpp: not formatted", run.stdout)
        self.assertNotIn("build/", run.stdout)

    def test_a_tracked_file_is_checked(self):
        (self.tree / "src" / "Kept.cpp").write_text(UNFORMATTED)
        run = self.check()
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertIn("src/Kept.cpp: not formatted", run.stdout)


if __name__ == "__main__":
    unittest.main()
