#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits for the help browser (yelp) on the accessibility bus to show a page
of the given title, as a screen reader would find it: a document whose name is
the title, inside the application "yelp". Prints what it found; exits 1 when no
such document came within the time given.

Usage: help_browser_probe.py <title> <seconds>
"""
import sys
import time

import pyatspi


def documents(app):
    found = []

    def walk(accessible, depth):
        if depth > 30:
            return
        try:
            if accessible.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                found.append(accessible.name)
            for index in range(accessible.childCount):
                walk(accessible.getChildAtIndex(index), depth + 1)
        except Exception:  # an element that went away while read
            pass

    walk(app, 0)
    return found


def main():
    title, seconds = sys.argv[1], float(sys.argv[2])
    deadline = time.monotonic() + seconds
    seen = []
    while time.monotonic() < deadline:
        seen = []
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "yelp":
                seen += documents(app)
        if title in seen:
            print(f"the help browser shows: {title}")
            return 0
        time.sleep(0.5)
    print(f"no help browser showing \"{title}\"; documents seen: {seen}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
