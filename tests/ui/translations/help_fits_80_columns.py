# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game's --help in English and in every language it speaks, read from
the program's output as a terminal shows it: no line wider than 80 columns
(a Chinese character takes two), every option's description starting in one
column, each line a description wraps onto starting in that column too, and
each language's text its own rather than the English one.

Usage: help_fits_80_columns.py <reelmark> <language>...   (as the catalogues are named: de, pt_BR)
"""

import os
import re
import subprocess
import sys
import unicodedata

TERMINAL_COLUMNS = 80
OPTIONS = ["--mute", "--high-contrast", "--help", "--version"]
# An option line: its names ("  -h, --help"), then at least two spaces, then its description.
OPTION_LINE = re.compile(r"^( +-[^ ].*?)  +([^ ].*)$")


def columns(text):
    """How many columns a terminal gives `text`: East Asian wide and full-width characters two, combining marks
    none, everything else one."""
    width = 0
    for c in text:
        if unicodedata.combining(c) or unicodedata.category(c) in ("Mn", "Me", "Cf"):
            continue
        width += 2 if unicodedata.east_asian_width(c) in ("W", "F") else 1
    return width


def help_text(game, language):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    if language == "en":
        env["LANG"] = "C"
    else:
        env["LANG"] = "en_US.UTF-8"
        env["LANGUAGE"] = language
    done = subprocess.run([game, "--help"], env=env, capture_output=True, timeout=30)
    if done.returncode != 0:
        raise AssertionError(f"--help exited {done.returncode}: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8")


def problems_of(text):
    """What a terminal of 80 columns would show wrong in `text`."""
    found = []
    lines = text.splitlines()
    for number, line in enumerate(lines, 1):
        if columns(line) > TERMINAL_COLUMNS:
            found.append(f"line {number} takes {columns(line)} columns: {line}")

    description_column = None
    named = set()
    in_option = False
    for number, line in enumerate(lines, 1):
        option = OPTION_LINE.match(line)
        if option:
            named.update(name for name in OPTIONS if re.search(rf"(^|[ ,]){re.escape(name)}\b", option.group(1)))
            column = columns(line) - columns(option.group(2))
            if description_column is None:
                description_column = column
            elif column != description_column:
                found.append(f"line {number}: the description starts in column {column}, not {description_column}:"
                             f" {line}")
            in_option = True
        elif not line.strip():
            in_option = False
        elif in_option:
            indent = len(line) - len(line.lstrip(" "))
            if indent != description_column:
                found.append(f"line {number}: a description's next line starts in column {indent}, "
                             f"not under the description in column {description_column}: {line}")
    for name in OPTIONS:
        if name not in named:
            found.append(f"no line of its own for {name}")
    return found


def main():
    game, languages = sys.argv[1], sys.argv[2:]
    failed = []
    english = help_text(game, "en")
    for language in ["en"] + languages:
        text = english if language == "en" else help_text(game, language)
        problems = problems_of(text)
        if language != "en" and text == english:
            problems.append("the help is the English one")
        widest = max(columns(line) for line in text.splitlines())
        print(f"{language}: {'ok' if not problems else 'FAIL'}, {widest} columns at most")
        for problem in problems:
            print(f"  {problem}")
        if problems:
            failed.append(language)
            print(text)
    if failed:
        print(f"FAIL: {' '.join(failed)}")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
