#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The metainfo's screenshots are the pictures of docs/ that its addresses
name, at the sizes it gives for them: a software centre lays out its gallery
by those sizes before the pictures arrive.

Usage: metainfo_screenshots.py <the metainfo template> <docs folder>"""
import struct
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path


def png_size(path):
    """Width and height from a PNG's header chunk, which follows its 8-byte signature."""
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def main():
    metainfo, docs = Path(sys.argv[1]), Path(sys.argv[2])
    images = ElementTree.parse(metainfo).getroot().findall("./screenshots/screenshot/image")
    faults = []
    for image in images:
        name = image.text.strip().rsplit("/", 1)[-1]
        picture = docs / name
        if not picture.is_file():
            faults.append(f"{name}: not in {docs}")
            continue
        given = (int(image.get("width")), int(image.get("height")))
        drawn = png_size(picture)
        if drawn != given:
            faults.append(f"{name}: {drawn[0]} x {drawn[1]}, the metainfo says {given[0]} x {given[1]}")
    if not images:
        faults.append("no screenshots")
    if faults:
        sys.exit("FAIL: " + "; ".join(faults))
    print(f"PASS: {len(images)} screenshots as the metainfo gives them")


if __name__ == "__main__":
    main()
