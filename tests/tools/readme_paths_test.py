# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""tools/readme-paths.py on a small tree: which paths of a README it reports."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None  # from the command line

TREE = ["tests/ui/mainwindow/startup_benchmark.sh", "ui/translations/reelmark_de.ts", "debian/rules", ".ci/run"]

# text in the README | the paths reported as missing
CASES = [
    ("run `bash tests/ui/mainwindow/startup_benchmark.sh build/ci/tests/StartupProbe`", []),
    ("run `bash tests/ui/startup_benchmark.sh build/ci/tests/StartupProbe`", ["tests/ui/startup_benchmark.sh"]),
    ("the folder `tests/ui/` and `debian/rules`.", []),
    ("the folder `tests/gui/`", ["tests/gui/"]),
    ("a file is no folder: `debian/rules/`", ["debian/rules/"]),
    ("CI runs `.ci/run`; `.ci/start` is gone", [".ci/start"]),
    ("each `ui/translations/reelmark_<language>.ts`", []),
    ("each `desktop/po/<language>.po`", ["desktop/po/<language>.po"]),
    ("made by the build: `build/dev/bin/reelmark`, `/usr/games/reelmark`", []),
    ("not a folder of the tree: `src/main.cpp`, `ui`, a/b outside backticks: ui/none.h", []),
    ("```sh\nbash tests/ui/mainwindow/startup_benchmark.sh\nbash debian/missing.sh   # comment\n```",
     ["debian/missing.sh"]),
    ("(`ui/translations/reelmark_de.ts`), then `ui/translations/reelmark_xx.ts`:", ["ui/translations/reelmark_xx.ts"]),
]


class ReadmePaths(unittest.TestCase):
    def test_reports_exactly_the_missing_paths(self):
        with tempfile.TemporaryDirectory() as root:
            for path in TREE:
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                open(os.path.join(root, path), "w").close()
            os.makedirs(os.path.join(root, "desktop"))
            os.makedirs(os.path.join(root, "build/dev/bin"))
            for text, missing in CASES:
                with self.subTest(text=text):
                    readme = os.path.join(root, "README.md")
                    with open(readme, "w", encoding="utf-8") as file:
                        file.write(text + "\n")
                    run = subprocess.run([sys.executable, SCRIPT, "--root", root, readme],
                                         capture_output=True, text=True, timeout=60)
                    reported = [line.split(" names ", 1)[1].rsplit(", which", 1)[0]
                                for line in run.stderr.splitlines() if " names " in line]
                    self.assertEqual(reported, missing, run.stderr)
                    self.assertEqual(run.returncode, 1 if missing else 0)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
