# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""tools/readme-paths.py on a small tree: which paths and links of the README
and the guides of docs/ it reports."""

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
    ("globs: `ui/translations/*.ts`, `ui/**/*.ts`, `debian/rule?`", []),
    ("globs: `ui/translations/*.qm`, `tests/**/*.cpp`", ["ui/translations/*.qm", "tests/**/*.cpp"]),
    ("made by the build: `build/dev/bin/reelmark`, `/usr/games/reelmark`", []),
    ("not a folder of the tree: `src/main.cpp`, `ui`, a/b outside backticks: ui/none.h", []),
    ("```sh\nbash tests/ui/mainwindow/startup_benchmark.sh\nbash debian/missing.sh   # comment\n```",
     ["debian/missing.sh"]),
    ("(`ui/translations/reelmark_de.ts`), then `ui/translations/reelmark_xx.ts`:", ["ui/translations/reelmark_xx.ts"]),
]


# A guide that others link into, with its sections as GitHub names them.
GUIDE = """# Maintaining
## Builds and lanes
## The `unit` lane: *fast*
## Builds and lanes
## Über [Qt](https://www.qt.io)
```sh
# not a heading
```
"""

# the file the text is in | its text | the links reported as broken
LINKS = [
    ("README.md", "[guide](docs/maintainers/README.md), ![shot](docs/screenshot.png)", []),
    ("README.md", "![shot](docs/screenshot-xx.png) and [x](docs/translating.md)", ["docs/screenshot-xx.png"]),
    ("docs/translating.md", "[up](../README.md), [down](maintainers/README.md#builds-and-lanes)", []),
    ("docs/translating.md", "[gone](maintainers/packaging.md)", ["maintainers/packaging.md"]),
    ("docs/translating.md", "from the top: [x](docs/maintainers/README.md)", ["docs/maintainers/README.md"]),
    ("docs/translating.md", "[a](maintainers/README.md#the-unit-lane-fast) [b](maintainers/README.md#builds-and-lanes-1)"
     " [c](maintainers/README.md#über-qt)", []),
    ("docs/translating.md", "[a](maintainers/README.md#lanes) [b](maintainers/README.md#not-a-heading)"
     " [c](maintainers/README.md#builds-and-lanes-2)",
     ["maintainers/README.md#lanes", "maintainers/README.md#not-a-heading", "maintainers/README.md#builds-and-lanes-2"]),
    ("docs/translating.md", "## Set up\nSee [here](#set-up), not [there](#setup).", ["#setup"]),
    ("docs/translating.md", "[Qt](https://doc.qt.io/qt-6/) [mail](mailto:a@b.invalid) [top](../README.md \"Top\")", []),
    ("docs/translating.md", "a folder: [m](maintainers/), in code: `[x](nowhere.md)` and\n```\n[y](nowhere.md)\n```", []),
]


def make_tree(root):
    for path in TREE:
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        open(os.path.join(root, path), "w").close()
    os.makedirs(os.path.join(root, "desktop"))
    os.makedirs(os.path.join(root, "build/dev/bin"))
    os.makedirs(os.path.join(root, "docs/maintainers"))
    open(os.path.join(root, "docs/screenshot.png"), "w").close()
    with open(os.path.join(root, "docs/maintainers/README.md"), "w", encoding="utf-8") as file:
        file.write(GUIDE)


def run_check(root, *files):
    run = subprocess.run([sys.executable, SCRIPT, "--root", root, *files], capture_output=True, text=True,
                         timeout=60)
    reported = {"names": [], "links to": []}
    for line in run.stderr.splitlines():
        for kind in reported:
            if f" {kind} " in line:
                reported[kind].append((line.split(":", 1)[0], line.split(f" {kind} ", 1)[1].rsplit(", which", 1)[0]))
    return run, reported


def write(root, name, text):
    with open(os.path.join(root, name), "w", encoding="utf-8") as file:
        file.write(text + "\n")
    return os.path.join(root, name)


class ReadmePaths(unittest.TestCase):
    def test_reports_exactly_the_missing_paths(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            for text, missing in CASES:
                with self.subTest(text=text):
                    run, reported = run_check(root, write(root, "README.md", text))
                    self.assertEqual([path for _, path in reported["names"]], missing, run.stderr)
                    self.assertEqual(run.returncode, 1 if missing else 0)

    def test_reports_exactly_the_broken_links_read_from_their_files_folder(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            write(root, "docs/translating.md", "# Translating")
            for name, text, broken in LINKS:
                with self.subTest(text=text):
                    run, reported = run_check(root, write(root, name, text))
                    self.assertEqual([target for _, target in reported["links to"]], broken, run.stderr)
                    self.assertEqual(run.returncode, 1 if broken else 0)
                    write(root, name, "# Translating")

    def test_reads_the_readme_and_every_guide_of_docs_when_given_no_file(self):
        with tempfile.TemporaryDirectory() as root:
            make_tree(root)
            write(root, "README.md", "[guide](docs/maintainers/README.md) `ui/none.h`")
            os.makedirs(os.path.join(root, "docs/maintainers/deep"))
            write(root, "docs/maintainers/deep/rigs.md", "`debian/none` and [up](../README.md#builds-and-lanes)")
            write(root, "docs/translating.md", "[x](maintainers/README.md#gone)")
            write(root, "docs/notes.txt", "`debian/not-a-guide`")
            run, reported = run_check(root)
            self.assertEqual(sorted(reported["names"] + reported["links to"]), [
                ("README.md", "ui/none.h"),
                ("docs/maintainers/deep/rigs.md", "debian/none"),
                ("docs/translating.md", "maintainers/README.md#gone"),
            ], run.stderr)
            self.assertEqual(run.returncode, 1)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main()
