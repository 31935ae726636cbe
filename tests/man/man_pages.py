#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the built manual page reelmark(6) and the guide's page of options to
the facts they state:
- the options and their exit statuses as the built game's --help prints them
  (run here, in English, with no display): the same options, each described
  first in --help's words, on the page and in the guide;
- the languages of REELMARK_LANGUAGES;
- the logging categories the sources declare and the environment variables
  they read or set, each in ENVIRONMENT;
- the desktop settings the game reads (the portal's keys in
  ui/portal/PortalSettings.h), each in DESKTOP SETTINGS.

Usage: man_pages.py <built reelmark.6> <reelmark> <source tree> <languages, ;-separated>
"""
import os
import re
import subprocess
import sys


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def plain(roff):
    """A line of roff as it reads: macros' words joined, escapes resolved."""
    roff = roff.replace("\\-", "-").replace("\\~", " ").replace("\\(mu", "x")
    roff = re.sub(r"\\\((lq|rq)", '"', roff)
    roff = re.sub(r"\\f[BIRP]", "", roff)
    match = re.match(r"^\.(B|I|BR|RB|IR|RI|BI|IB)\s+(.*)$", roff)
    if match:
        words = [quoted or bare for quoted, bare in re.findall(r'"([^"]*)"|(\S+)', match.group(2))]
        # .B and .I set their words apart; the alternating fonts join theirs.
        return (" " if len(match.group(1)) == 1 else "").join(words)
    return roff


def sections(page):
    """The page's sections: name -> list of lines."""
    found, name = {}, None
    for line in page.splitlines():
        match = re.match(r'^\.SH\s+"?([^"]+)"?$', line)
        if match:
            name = match.group(1).strip()
            found[name] = []
        elif name:
            found[name].append(line)
    return found


def tagged(lines):
    """The .TP items of a section: [(tag, description)]."""
    items, at = [], 0
    while at < len(lines):
        if lines[at].startswith(".TP") and at + 1 < len(lines):
            tag = plain(lines[at + 1])
            text = []
            at += 2
            while at < len(lines) and not re.match(r"^\.(TP|PP|SH|RS)", lines[at]):
                if not lines[at].startswith(".\\\""):
                    text.append(plain(lines[at]))
                at += 1
            items.append((tag, " ".join(text)))
        else:
            at += 1
    return items


def help_options(game):
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    environment.update(LANG="C", LANGUAGE="", LC_ALL="")
    run = subprocess.run([game, "--help"], capture_output=True, text=True, env=environment, timeout=30)
    if run.returncode != 0:
        fail(f"{game} --help exited {run.returncode}: {run.stderr}")
    options = {}
    for line in run.stdout.splitlines():
        match = re.match(r"^\s+((?:-\w, )?--?[\w-]+)\s{2,}(\S.*)$", line)
        if match:
            options[match.group(1)] = match.group(2).strip()
    statuses = set()
    for line in run.stdout.splitlines():
        if line.lower().startswith("exit status"):
            statuses = set(re.findall(r"\b(\d+)\b", line))
    if not options or not statuses:
        fail(f"--help names no options or no exit status:\n{run.stdout}")
    return options, statuses


def names_of(tag):
    return sorted(part.strip() for part in tag.split(","))


def main():
    man_path, game, source, languages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4].split(";")
    page = open(man_path, encoding="utf-8").read()
    parts = sections(page)
    for wanted in ("OPTIONS", "EXIT STATUS", "ENVIRONMENT", "DESKTOP SETTINGS", "LANGUAGES", "FILES", "SEE ALSO"):
        if wanted not in parts:
            fail(f"{os.path.basename(man_path)} has no section {wanted}")
    options, statuses = help_options(game)

    # The options, as --help has them.
    described = {tuple(names_of(tag)): text for tag, text in tagged(parts["OPTIONS"])}
    expected = {tuple(names_of(option)): text for option, text in options.items()}
    if set(described) != set(expected):
        fail(f"the page's options {sorted(described)} are not --help's {sorted(expected)}")
    for names, text in expected.items():
        if not described[names].lower().startswith(text.lower()):
            fail(f"the page describes {', '.join(names)} as \"{described[names]}\", --help as \"{text}\"")
    page_statuses = {tag for tag, _ in tagged(parts["EXIT STATUS"])}
    if page_statuses != statuses:
        fail(f"the page's exit statuses {sorted(page_statuses)} are not --help's {sorted(statuses)}")

    # The guide's page of options names the same ones.
    guide = open(os.path.join(source, "help/C/command-line.page"), encoding="utf-8").read()
    guide_options = set()
    for title in re.findall(r"<item>\s*<title>(.*?)</title>", guide, re.S):
        guide_options.add(tuple(sorted(re.findall(r"<cmd>([^<]+)</cmd>", title))))
    if guide_options != set(expected):
        fail(f"help/C/command-line.page names the options {sorted(guide_options)}, --help {sorted(expected)}")

    # The languages of the one list.
    lines = parts["LANGUAGES"]
    if ".EX" not in lines or ".EE" not in lines:
        fail("LANGUAGES lists no codes between .EX and .EE")
    listed = set(" ".join(lines[lines.index(".EX") + 1 : lines.index(".EE")]).split())
    if listed != set(languages):
        fail(f"the page's languages {sorted(listed)} are not REELMARK_LANGUAGES {sorted(languages)}")

    # What the sources read: logging categories and environment variables.
    environment_text = " ".join(plain(line) for line in parts["ENVIRONMENT"])
    categories, variables = set(), set()
    for folder in ("app", "ui", "sound", "services", "game"):
        for root, _, files in os.walk(os.path.join(source, folder)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                text = open(os.path.join(root, name), encoding="utf-8").read()
                categories |= set(re.findall(r'Q_LOGGING_CATEGORY\(\s*\w+\s*,\s*"([^"]+)"', text))
                variables |= set(re.findall(r'(?:qEnvironmentVariable|qgetenv|getenv|setenv|environment)\("([A-Z_]+)"', text))
                for listed_names in re.findall(r"for \(const char \*variable : \{([^}]*)\}\)", text):
                    variables |= set(re.findall(r'"([A-Z_]+)"', listed_names))
    if not categories or not variables:
        fail("no logging categories or environment variables found in the sources")
    for name in sorted(categories | variables):
        if not re.search(r"(?<![\w.])" + re.escape(name) + r"(?![\w])", environment_text):
            fail(f"ENVIRONMENT does not name {name}, which the game reads")

    # The desktop's settings, from the portal's table.
    table = open(os.path.join(source, "ui/portal/PortalSettings.h"), encoding="utf-8").read()
    keys = re.findall(r'\{PortalSetting::\w+, "([^"]+)", "([^"]+)"\}', table)
    settings_text = " ".join(plain(line) for line in parts["DESKTOP SETTINGS"])
    if not keys:
        fail("no portal keys found in ui/portal/PortalSettings.h")
    for name_space, key in keys:
        if f"{name_space} {key}" not in settings_text:
            fail(f"DESKTOP SETTINGS does not name {name_space} {key}, which the game reads")

    # The guide, where the page sends the player.
    if "help:io.github.reelmark.Reelmark" not in " ".join(plain(line) for line in parts["SEE ALSO"]):
        fail("SEE ALSO does not name the guide")
    print("PASS")


if __name__ == "__main__":
    main()
