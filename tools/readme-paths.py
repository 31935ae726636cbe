#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when the README or a guide of docs/ names a path or section that does
not exist, so that the commands and links they give keep working as files
move. Two kinds of reference are read:
- a path in backticks, a command's or a file's: read from the top of the tree,
  where the guides' commands are run. It counts when it starts with a
  top-level folder of the tree; build/ (made by the build) and absolute paths
  are not the tree's. A <placeholder> in a path matches any name, as does a
  glob's * (** a folder's).
- a link or picture, [text](target) or ![text](target): read from the
  Markdown file's own folder, as a reader's browser follows it; a #section
  must be a heading of the file it points into. Addresses (https:, mailto:)
  are not the tree's.

Usage: tools/readme-paths.py [--root FOLDER] [FILE...]   (default: README.md and every docs/**/*.md)
"""
import argparse
import fnmatch
import glob
import os
import re
import sys
import urllib.parse

EXEMPT = {"build"}
# Inline spans and fenced blocks alike: what a reader copies.
CODE = re.compile(r"```[^\n]*\n(.*?)```|`([^`\n]+)`", re.S)
# Ends a path: spaces, quotes, brackets, and the punctuation a sentence adds.
TOKEN = re.compile(r"[^\s`'\"()\[\]{},;=|]+")
# [text](target) and ![text](target), with an optional "title".
LINK = re.compile(r"\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")
HEADING = re.compile(r"^ {0,3}#{1,6}[ \t]+(.*?)[ \t#]*$", re.M)


def top_folders(root):
    return {
        name
        for name in os.listdir(root)
        if os.path.isdir(os.path.join(root, name)) and name not in EXEMPT and name != ".git"
    }


def exists(root, path):
    """Whether the path (with <placeholder>s and globs as wildcards) names something."""
    parts = [p for p in path.split("/") if p]
    folders = [root]
    for part in parts:
        pattern = re.sub(r"<[^>]*>", "*", part).replace("**", "*")
        found = []
        for folder in folders:
            if not os.path.isdir(folder):
                continue
            if not re.search(r"[*?]", pattern):
                candidate = os.path.join(folder, part)
                if os.path.lexists(candidate):
                    found.append(candidate)
            else:
                found += [os.path.join(folder, n) for n in fnmatch.filter(os.listdir(folder), pattern)]
        folders = found
    return bool(folders) and (not path.endswith("/") or any(os.path.isdir(f) for f in folders))


def missing_paths(root, text):
    tops = top_folders(root)
    missing = []
    for block, span in CODE.findall(text):
        for token in TOKEN.findall(block or span):
            token = token.rstrip(".:")
            first = token.split("/", 1)[0]
            if "/" not in token or first not in tops:
                continue
            if not exists(root, token) and token not in missing:
                missing.append(token)
    return missing


def without_code(text):
    """The text with its code blocks and spans blanked: what is prose."""
    return re.sub(r"```.*?```|`[^`\n]+`", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)


def anchors(text):
    """The #sections of a Markdown file, as GitHub names its headings: the
    words in lower case, the punctuation gone, spaces as hyphens, and -1, -2
    after a name that came before."""
    names = set()
    for heading in HEADING.findall(re.sub(r"```.*?```", "", text, flags=re.S)):
        words = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading).replace("`", "").replace("*", "")
        name = re.sub(r"[^\w\- ]", "", words.lower()).replace(" ", "-")
        unique, count = name, 0
        while unique in names:
            count += 1
            unique = f"{name}-{count}"
        names.add(unique)
    return names


def broken_links(name, text):
    folder = os.path.dirname(os.path.abspath(name))
    broken = []
    for target in LINK.findall(without_code(text)):
        if SCHEME.match(target):
            continue
        path, _, section = target.partition("#")
        file = os.path.normpath(os.path.join(folder, urllib.parse.unquote(path))) if path else os.path.abspath(name)
        if not os.path.exists(file):
            good = False
        elif section and not os.path.isdir(file) and file.endswith(".md"):
            with open(file, encoding="utf-8") as linked:
                good = urllib.parse.unquote(section) in anchors(linked.read())
        else:
            good = True
        if not good and target not in broken:
            broken.append(target)
    return broken


def documents(root):
    found = glob.glob(os.path.join(root, "docs", "**", "*.md"), recursive=True)
    return [os.path.join(root, "README.md")] + sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    status = 0
    for name in args.files or documents(args.root):
        shown = os.path.relpath(name, args.root) if not args.files else name
        with open(name, encoding="utf-8") as file:
            text = file.read()
        for path in missing_paths(args.root, text):
            print(f"{shown}: names {path}, which does not exist", file=sys.stderr)
            status = 1
        for target in broken_links(name, text):
            print(f"{shown}: links to {target}, which does not exist", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
