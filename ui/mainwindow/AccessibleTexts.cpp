// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/AccessibleTexts.h"

namespace reelmark {

QString handResultNotice(std::int16_t payout, std::int16_t credits)
{
    const QString result = payout > 0 ? QStringLiteral("Won %1.").arg(payout) : QStringLiteral("No win.");
    return QStringLiteral("%1 Credits %2.").arg(result).arg(credits);
}

QString stakeNotice(std::int16_t stake, std::int16_t credits)
{
    return QStringLiteral("Stake %1. Credits %2.").arg(stake).arg(credits);
}

QString newGameNotice(std::int16_t credits)
{
    return QStringLiteral("New game. Credits %1.").arg(credits);
}

QString displayName(const QString &caption, const QString &shown)
{
    return shown.isEmpty() ? caption : caption + QLatin1Char(' ') + shown;
}

QString cellName(const QString &place, const QString &symbol)
{
    return place + QStringLiteral(": ") + (symbol.isEmpty() ? QStringLiteral("empty") : symbol);
}

QString indicatorName(const QString &payline, std::int16_t lineBet)
{
    const QString stake = lineBet == 0   ? QStringLiteral("no stake")
                          : lineBet == 1 ? QStringLiteral("1 credit")
                                         : QStringLiteral("%1 credits").arg(lineBet);
    return payline + QStringLiteral(": ") + stake;
}

} // namespace reelmark
