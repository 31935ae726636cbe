// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/AccessibleTexts.h"

#include <QCoreApplication>
#include <QWidget>

namespace reelmark {

namespace {

// A cell or an indicator and what it holds: "Cell 7, top left: Bell".
QString withValue(const QString &what, const QString &value)
{
    //: How screen readers name a grid cell or a payline indicator: %1 the cell or payline ("Cell 7, top left",
    //: "Payline 1, middle row"), %2 what it holds (a symbol, or a stake such as "4 credits").
    return QCoreApplication::translate("AccessibleTexts", "%1: %2").arg(what, value);
}

} // namespace

QString handResultNotice(std::int16_t payout, std::int16_t credits)
{
    if (payout > 0)
        //: Spoken by screen readers when a spin has paid: %1 the winnings, %2 the credits now held.
        return QCoreApplication::translate("AccessibleTexts", "Won %1. Credits %2.").arg(payout).arg(credits);
    //: Spoken by screen readers when a spin has paid nothing: %1 the credits now held.
    return QCoreApplication::translate("AccessibleTexts", "No win. Credits %1.").arg(credits);
}

QString stakeNotice(std::int16_t stake, std::int16_t credits)
{
    //: Spoken by screen readers after a bet: %1 the stake, %2 the credits left.
    return QCoreApplication::translate("AccessibleTexts", "Stake %1. Credits %2.").arg(stake).arg(credits);
}

QString newGameNotice(std::int16_t credits)
{
    //: Spoken by screen readers after File > New Game: %1 the credits to start with.
    return QCoreApplication::translate("AccessibleTexts", "New game. Credits %1.").arg(credits);
}

QString displayName(const QString &caption, const QString &shown)
{
    return shown.isEmpty() ? caption : caption + QLatin1Char(' ') + shown;
}

QString cellName(const QString &place, const QString &symbol)
{
    //: What a grid cell holds before its first symbol.
    return withValue(place, symbol.isEmpty() ? QCoreApplication::translate("AccessibleTexts", "empty") : symbol);
}

QString indicatorName(const QString &payline, std::int16_t lineBet)
{
    if (lineBet == 0)
        //: A payline indicator's stake as screen readers read it: none placed.
        return withValue(payline, QCoreApplication::translate("AccessibleTexts", "no stake"));
    //: A payline indicator's stake as screen readers read it: %n credits, 1 to 4.
    return withValue(payline, QCoreApplication::translate("AccessibleTexts", "%n credit(s)", nullptr, lineBet));
}

void setNameIfChanged(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

} // namespace reelmark
