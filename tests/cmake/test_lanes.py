#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a test of a build folder is in no lane, or has a label that is
none: `ctest -L <lane>` would never run it, and CI would miss it. CTest's own
listing says what each test carries. A program that a lane-limited build
leaves out has a placeholder in place of its tests (<program>_NOT_BUILT, from
gtest_discover_tests); it runs in no lane.

Usage: test_lanes.py <ctest> <build folder> <lane>..."""
import json
import subprocess
import sys


def faults(listing, lanes):
    found = []
    for test in listing["tests"]:
        if test["name"].endswith("_NOT_BUILT"):
            continue
        labels = [label for p in test.get("properties", []) if p["name"] == "LABELS" for label in p["value"]]
        if not labels:
            found.append(f"{test['name']}: in no lane")
        found += [f"{test['name']}: no lane '{label}'" for label in labels if label not in lanes]
    return found


def main():
    ctest, build, *lanes = sys.argv[1:]
    listing = json.loads(subprocess.run([ctest, "--show-only=json-v1", "--test-dir", build],
                                        check=True, capture_output=True, text=True).stdout)
    found = faults(listing, lanes)
    if found:
        sys.exit(f"FAIL: tests the lanes ({' '.join(lanes)}) do not hold:\n  " + "\n  ".join(found))
    print(f"PASS: {len(listing['tests'])} tests, each in a lane")


if __name__ == "__main__":
    main()
