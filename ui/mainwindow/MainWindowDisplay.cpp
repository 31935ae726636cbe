// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/MainWindowDisplay.h"

#include "ui/controls/FocusRingButton.h"
#include "ui/controls/PictureBox.h"
#include "ui/mainwindow/AccessibleTexts.h"
#include "ui/mainwindow/ButtonFocus.h"

#include <QLabel>

#include <utility>

namespace reelmark {

// Turns the game's display calls into changes on widgets that are already built. The constructor
// looks up each widget once and keeps the pointers, together with the bare accessible names that
// later names are composed from. Counters all go through showNumber. Cells borrow both picture and
// symbol name from the pay table's boxes through sourceOf: showSymbol and blankCell change only
// the picture, and cellAtRest then sets the name.
MainWindowDisplay::MainWindowDisplay(const BuiltElements<MainWindowElements> &built, QWidget &client,
                                     ButtonFocus &focus, std::function<void(std::int16_t payout)> handEnded)
    : m_client(client)
    , m_focus(focus)
    , m_handEnded(std::move(handEnded))
    , m_indicators(built)
    , m_credits(numberDisplay(built[handle::CreditsDisplay]))
    , m_bet(numberDisplay(built[handle::BetDisplay]))
    , m_spins(numberDisplay(built[handle::SpinsDisplay]))
    , m_winnings(numberDisplay(built[handle::WinningsDisplay]))
    , m_winningsCaption(built[handle::WinningsCaption])
    , m_bet1(built[handle::Bet1Button])
    , m_betMax(built[handle::BetMaxButton])
    , m_spin(built[handle::SpinButton])
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i] = built[handle::Cells[i]];
        // Kept before the next line overwrites it: cellAtRest builds each new name from this
        // place, so symbols never pile up in it.
        m_cellPlaces[i] = m_cells[i]->accessibleName();
        m_cells[i]->setAccessibleName(cellName(m_cellPlaces[i], QString()));
    }
    for (std::size_t i = 0; i < m_symbolSources.size(); ++i)
        m_symbolSources[i] = built[handle::SymbolSources[i]];
}

// Run once per label: the caption is read before the name gains its value, and a second run would
// take "Credits bet 0" as the caption.
MainWindowDisplay::NumberDisplay MainWindowDisplay::numberDisplay(QLabel *label)
{
    NumberDisplay display{label, label->accessibleName()};
    label->setAccessibleName(displayName(display.caption, label->text()));
    return display;
}

void MainWindowDisplay::showNumber(const NumberDisplay &display, std::int16_t value)
{
    const QString text = QString::number(value);
    display.label->setText(text);
    // The name carries the value, so a screen reader's review reads both; it
    // changes only with the value, not with every showing of the same one.
    setNameIfChanged(display.label, displayName(display.caption, text));
    // Paints at once instead of waiting for the event loop, so the value shows even while the
    // caller keeps running.
    display.label->repaint();
}

void MainWindowDisplay::showCredits(std::int16_t credits)
{
    showNumber(m_credits, credits);
}

void MainWindowDisplay::showBet(std::int16_t bet)
{
    showNumber(m_bet, bet);
}

void MainWindowDisplay::showSpinCount(std::int16_t spins)
{
    showNumber(m_spins, spins);
}

void MainWindowDisplay::showWinnings(std::int16_t winnings)
{
    showNumber(m_winnings, winnings);
}

void MainWindowDisplay::setWinningsVisible(bool visible)
{
    for (QLabel *label : {m_winnings.label, m_winningsCaption}) {
        label->setVisible(visible);
        // A hidden label cannot paint itself, so the client repaints the area it covered. The
        // geometry is in the parent's coordinates, which fits only direct children of the client.
        if (visible)
            label->repaint();
        else
            m_client.repaint(label->geometry());
    }
}

void MainWindowDisplay::colourIndicator(int payline, std::int16_t lineBet)
{
    m_indicators.show(payline, lineBet);
}

const PictureBox *MainWindowDisplay::sourceOf(SymbolId symbol) const
{
    return m_symbolSources[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
}

void MainWindowDisplay::showSymbol(int cell, SymbolId symbol)
{
    // Cells count from 1, so cell 7, top left, is index 6. Nothing checks the range: cell 0 would
    // wrap to a huge index.
    PictureBox *box = m_cells[static_cast<std::size_t>(cell - 1)];
    box->setPicture(sourceOf(symbol)->picture());
    // Named when it comes to rest (cellAtRest): assistive tools hear the outcome, not each frame.
    box->repaint();
}

void MainWindowDisplay::blankCell(int cell)
{
    PictureBox *box = m_cells[static_cast<std::size_t>(cell - 1)];
    box->setPicture(QPixmap());
    // Its name keeps the last symbol until it rests, as in a moving hand.
    box->repaint();
}

void MainWindowDisplay::cellAtRest(int cell, SymbolId symbol)
{
    const auto index = static_cast<std::size_t>(cell - 1);
    // For Bell in cell 7, "Cell 7, top left" joins the name of box Img6, giving "Cell 7, top left:
    // Bell".
    setNameIfChanged(m_cells[index], cellName(m_cellPlaces[index], sourceOf(symbol)->accessibleName()));
}

void MainWindowDisplay::setButton(GameButton button, bool enabled)
{
    // Any value other than Bet1 and BetMax selects the spin button, including one added to
    // GameButton later.
    FocusRingButton *target = button == GameButton::Bet1 ? m_bet1 : button == GameButton::BetMax ? m_betMax : m_spin;
    m_focus.setEnabled(target, enabled);
    target->repaint();
}

// The callback must not be empty, as calling an empty std::function throws.
void MainWindowDisplay::handEnded(std::int16_t payout)
{
    m_handEnded(payout);
}

} // namespace reelmark
