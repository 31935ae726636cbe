#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a Markdown file names, in backticks, a path of this tree that
does not exist, so that the commands the README gives a maintainer keep
working as files move. A path counts when it starts with a top-level folder
of the tree; build/ (made by the build) and absolute paths are not the tree's.
A <placeholder> in a path matches any name.

Usage: tools/readme-paths.py [--root FOLDER] [FILE...]   (default: README.md)
"""
import argparse
import fnmatch
import os
import re
import sys

EXEMPT = {"build"}
# Inline spans and fenced blocks alike: what a reader copies.
CODE = re.compile(r"```[^\n]*\n(.*?)```|`([^`\n]+)`", re.S)
# Ends a path: spaces, quotes, brackets, and the punctuation a sentence adds.
TOKEN = re.compile(r"[^\s`'\"()\[\]{},;=|]+")


def top_folders(root):
    return {
        name
        for name in os.listdir(root)
        if os.path.isdir(os.path.join(root, name)) and name not in EXEMPT and name != ".git"
    }


def exists(root, path):
    """Whether the path (with <placeholder>s as wildcards) names something."""
    parts = [p for p in path.split("/") if p]
    folders = [root]
    for part in parts:
        pattern = re.sub(r"<[^>]*>", "*", part)
        found = []
        for folder in folders:
            if not os.path.isdir(folder):
                continue
            if pattern == part:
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()
    files = args.files or [os.path.join(args.root, "README.md")]
    status = 0
    for name in files:
        with open(name, encoding="utf-8") as file:
            for path in missing_paths(args.root, file.read()):
                print(f"{name}: names {path}, which does not exist", file=sys.stderr)
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
