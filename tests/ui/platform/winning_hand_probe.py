#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the real game until a hand wins, as a player does: New Game, then a
click on "Bet Max" and one on "Spin" (through the X server, where the AT-SPI
bus says the buttons are), and after the hand the winnings display read
through the AT-SPI bus, as a screen reader reads it ("Winnings this hand 96").
Prints each hand's winnings; ends with status 0 after the first hand that
won, 1 when none of twelve did.

Usage: winning_hand_probe.py <application name>
(under X, with the game's AT-SPI bus, the game started in English)
"""
import re
import subprocess
import sys
import time

import pyatspi

APP_NAME = sys.argv[1]
HANDS = 12


def give_up(what):
    print("FAIL: " + what, flush=True)
    sys.exit(1)


def find(root, test, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = pyatspi.findDescendant(root, lambda a: a is not None and test(a)) if root is not None else None
        if found is not None:
            return found
        time.sleep(0.2)
    give_up(f"no {what} on the AT-SPI bus")


def find_app():
    end = time.monotonic() + 20
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        time.sleep(0.2)
    give_up(f"the game \"{APP_NAME}\" is not on the AT-SPI bus")


def enabled(acc):
    return acc.getState().contains(pyatspi.STATE_ENABLED)


def await_state(acc, wanted, what, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if enabled(acc) == wanted:
            return
        time.sleep(0.1)
    give_up(f"{what} within {seconds} s")


def click(button):
    extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def main():
    app = find_app()
    window = find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME and a.name == "Reelhall", "window \"Reelhall\"")

    def button(name):
        return find(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name, f"button \"{name}\"")

    bet_one, bet_max, spin = button("Bet 1"), button("Bet Max"), button("Spin")
    for hand in range(1, HANDS + 1):
        # A fresh game each time, so that "Bet Max" always has its 32 credits.
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+n"], check=True)
        await_state(bet_max, True, "New Game did not make \"Bet Max\" available")
        click(bet_max)
        # "Bet Max" takes "Bet 1" away until the hand has ended.
        await_state(bet_one, False, "\"Bet Max\" did not take \"Bet 1\" away")
        click(spin)
        # The game answers nothing while the hand runs: "Bet 1" is back when it has ended.
        await_state(bet_one, True, f"hand {hand} did not end")
        shown = find(window, lambda a: a.name.startswith("Winnings this hand "), "winnings display").name
        matched = re.fullmatch(r"Winnings this hand (\d+)", shown)
        if matched is None:
            give_up(f"the winnings display reads \"{shown}\"")
        winnings = int(matched.group(1))
        print(f"hand {hand}: the winnings display reads {winnings}", flush=True)
        if winnings > 0:
            return 0
    print(f"no hand won in {HANDS}", flush=True)
    return 1


if __name__ == "__main__":
    sys.exit(main())
