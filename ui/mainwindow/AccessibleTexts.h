// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace reelmark {

// What assistive tools are told, and how they name the main window's
// controls: short, numbers in digits, the value after its caption.

// A hand's result: "Won 16. Credits 184." or "No win. Credits 168."
QString handResultNotice(std::int16_t payout, std::int16_t credits);
// A stake placed with "Bet 1" or "Bet Max": "Stake 32. Credits 168."
QString stakeNotice(std::int16_t stake, std::int16_t credits);
// New Game: "New game. Credits 200."
QString newGameNotice(std::int16_t credits);

// A display by its caption and the text it shows: "Total credits 184"; the
// caption alone while it shows nothing.
QString displayName(const QString &caption, const QString &shown);
// A grid cell by its place and symbol: "Cell 7, top left: Bell"; "empty"
// before its first symbol.
QString cellName(const QString &place, const QString &symbol);
// A payline indicator by its payline and line bet: "Payline 1, middle row: 4 credits".
QString indicatorName(const QString &payline, std::int16_t lineBet);

// Gives a control its name where it differs from the one it has: each change
// reaches assistive tools as an event, and a name that stays sends none.
void setNameIfChanged(QWidget *widget, const QString &name);

} // namespace reelmark
