// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/PaylineIndicators.h"

#include "game/LineBetColour.h"
#include "ui/controls/PipLabel.h"
#include "ui/elements/QtColour.h"
#include "ui/mainwindow/AccessibleTexts.h"

namespace reelmark {

PaylineIndicators::PaylineIndicators(const BuiltElements<MainWindowElements> &built)
{
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = qobject_cast<PipLabel *>(built[handle::Indicators[i]]);
        if (m_labels[i] == nullptr)
            qFatal("the payline indicators are made to count in pips");
        m_paylineNames[i] = m_labels[i]->accessibleName();
        m_labels[i]->setAccessibleName(indicatorName(m_paylineNames[i], 0));
    }
}

void PaylineIndicators::show(int payline, std::int16_t lineBet)
{
    const auto index = static_cast<std::size_t>(payline - 1);
    m_lineBetsShown[index] = lineBet;
    paint(index);
    setNameIfChanged(m_labels[index], indicatorName(m_paylineNames[index], lineBet));
    m_labels[index]->repaint();
}

void PaylineIndicators::setHighContrast(bool on)
{
    m_highContrast = on;
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        paint(i);
        m_labels[i]->update();
    }
}

void PaylineIndicators::paint(std::size_t index)
{
    PipLabel *indicator = m_labels[index];
    const std::optional<std::int16_t> lineBet = m_lineBetsShown[index];
    // Until its first stake an indicator has the design's start colour, which
    // for paylines 5 to 8 is the window's white, the colour of a line bet of
    // 1; in high contrast every indicator shows what it means, no stake.
    Rgb colour = MainWindowElements[handle::Indicators[index].index].background;
    if (lineBet || m_highContrast)
        colour = LineBetColour(lineBet.value_or(0));
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    indicator->setPalette(palette);
    indicator->setPips(m_highContrast ? lineBet.value_or(0) : 0);
}

} // namespace reelmark
