# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the reelmark-par executable as its users do: exit status, messages, JSON."""

import json
import subprocess
import sys
import unittest
from fractions import Fraction

PAR = None  # the executable, from the command line
GRIDS = 6**9


def run(*arguments):
    return subprocess.run([PAR, *arguments], capture_output=True, text=True, timeout=600)


def fraction(value):
    return Fraction(value["numerator"], value["denominator"])


def assert_lowest_terms(test, value):
    test.assertEqual(Fraction(value["numerator"], value["denominator"]).denominator, value["denominator"])


class BadArguments(unittest.TestCase):
    def test_exit_with_status_2_and_a_message(self):
        cases = [
            ["--stake", "0"],
            ["--stake", "33"],
            ["--stake", "abc"],
            ["--stake"],
            ["--simulate", "0"],
            ["--simulate", "-5"],
            ["--seed", "1"],
            ["--frobnicate"],
            ["--json", "extra"],
        ]
        for arguments in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertRegex(result.stderr, r"^reelmark-par: .+\nTry 'reelmark-par --help'\.\n$")

    def test_help_exits_with_status_0(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--simulate", result.stdout)

    def test_version_is_the_projects(self):
        result = run("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "reelmark-par 1.0\n", ""))


class JsonReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        result = run("--json")
        assert result.returncode == 0, result.stderr
        cls.report = json.loads(result.stdout)

    def test_every_stake_is_consistent_with_its_counts(self):
        self.assertEqual(self.report["grids"], GRIDS)
        stakes = self.report["stakes"]
        self.assertEqual([stake["stake"] for stake in stakes], list(range(1, 33)))
        for stake in stakes:
            with self.subTest(stake=stake["stake"]):
                self.assertEqual(sum(stake["line_bets"]), stake["stake"])
                self.assertEqual(stake["total_staked"], GRIDS * stake["stake"])
                for key in ("return_to_player", "hit_frequency", "max_payout_probability"):
                    assert_lowest_terms(self, stake[key])
                self.assertEqual(fraction(stake["return_to_player"]),
                                 Fraction(stake["total_paid"], stake["total_staked"]))
                self.assertEqual(fraction(stake["hit_frequency"]), Fraction(stake["hits"], GRIDS))
                self.assertEqual(fraction(stake["max_payout_probability"]),
                                 Fraction(stake["max_payout_grids"], GRIDS))
                mean = Fraction(stake["total_paid"], GRIDS)
                variance = Fraction(stake["payout_square_sum"], GRIDS) - mean * mean
                self.assertAlmostEqual(stake["volatility"], float(variance) ** 0.5 / stake["stake"], places=9)

    def test_the_detail_of_stake_32_adds_up(self):
        detail = self.report["detail"]
        stake32 = self.report["stakes"][31]
        self.assertEqual(detail["stake"], 32)
        distribution = detail["payout_distribution"]
        self.assertEqual(sum(entry["grids"] for entry in distribution), GRIDS)
        self.assertEqual(sum(entry["payout"] * entry["grids"] for entry in distribution), stake32["total_paid"])
        self.assertEqual(sum(entry["grids"] for entry in distribution if entry["payout"] > 0), stake32["hits"])
        self.assertEqual(distribution[-1]["payout"], stake32["max_payout"])
        self.assertEqual([payline["payline"] for payline in detail["paylines"]], list(range(1, 9)))
        contributions = sum(fraction(combination["contribution"])
                            for payline in detail["paylines"] for combination in payline["combinations"])
        self.assertEqual(contributions, fraction(stake32["return_to_player"]))


class TextReport(unittest.TestCase):
    def test_lists_every_stake_and_the_paylines_of_32(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.splitlines()
        rows = [line.split()[0] for line in lines if line.strip() and line.split()[0].isdigit()
                and "/" in line and "line bets" not in line]
        for stake in range(1, 33):
            self.assertIn(str(stake), rows)
        self.assertIn("Stake 32, line bets 4 4 4 4 4 4 4 4", result.stdout)
        for payline in range(1, 9):
            self.assertIn(f"Payline {payline} (cells", result.stdout)


class Simulation(unittest.TestCase):
    def test_a_seed_repeats_the_same_hands(self):
        first = run("--simulate", "20000", "--seed", "42", "--stake", "9", "--json")
        second = run("--simulate", "20000", "--seed", "42", "--stake", "9", "--json")
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual(first.stdout, second.stdout)
        simulation = json.loads(first.stdout)["simulation"]
        self.assertEqual((simulation["stake"], simulation["hands"], simulation["seed"]), (9, 20000, 42))
        self.assertEqual(fraction(simulation["exact_return"]), Fraction(301, 216))
        interval = simulation["return_interval"]
        self.assertLess(interval["low"], simulation["observed_return"])
        self.assertLess(simulation["observed_return"], interval["high"])

    def test_text_shows_observed_and_exact_figures(self):
        result = run("--simulate", "1000", "--seed", "3")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Simulation: 1000 hands at a stake of 32, seed 3.", result.stdout)
        self.assertRegex(result.stdout, r"Return to player +[0-9.]+ % +[0-9.]+ % to [0-9.]+ % +139\.3519 %")


if __name__ == "__main__":
    PAR = sys.argv.pop(1)
    unittest.main()
