// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Grid.h"
#include "ui/elements/ElementFactory.h"
#include "ui/hand/GameDisplay.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/PaylineIndicators.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QWidget;

namespace reelmark {

class ButtonFocus;
class FocusRingButton;
class PictureBox;

// The main window's display operations on its built elements: the counters,
// the winnings, the indicators, the cells and the buttons. Each is painted
// before it returns, and a control's name for assistive tools carries what it
// shows ("Total credits 184", "Cell 7, top left: Bell"). The widgets belong to
// `client`, which must outlive the display.
class MainWindowDisplay final : public GameDisplay {
public:
    // `handEnded` is called with the payout when a hand has ended.
    MainWindowDisplay(const BuiltElements<MainWindowElements> &built, QWidget &client, ButtonFocus &focus,
                      std::function<void(std::int16_t payout)> handEnded);

    void showCredits(std::int16_t credits) override;
    void showBet(std::int16_t bet) override;
    void showSpinCount(std::int16_t spins) override;
    void showWinnings(std::int16_t winnings) override;
    void setWinningsVisible(bool visible) override;
    void colourIndicator(int payline, std::int16_t lineBet) override;
    void showSymbol(int cell, SymbolId symbol) override;
    void blankCell(int cell) override;
    void setButton(GameButton button, bool enabled) override;
    void cellAtRest(int cell, SymbolId symbol) override;
    void handEnded(std::int16_t payout) override;

    PaylineIndicators &indicators() { return m_indicators; }

private:
    // A display: its label, and the caption assistive tools read before its value.
    struct NumberDisplay {
        QLabel *label = nullptr;
        QString caption;
    };
    static NumberDisplay numberDisplay(QLabel *label);
    static void showNumber(const NumberDisplay &display, std::int16_t value);
    const PictureBox *sourceOf(SymbolId symbol) const;

    QWidget &m_client;
    ButtonFocus &m_focus;
    std::function<void(std::int16_t)> m_handEnded;
    std::array<PictureBox *, CellCount> m_cells{};
    // What names each cell besides its symbol: "Cell 7, top left".
    std::array<QString, CellCount> m_cellPlaces;
    std::array<PictureBox *, SymbolCount> m_symbolSources{};
    PaylineIndicators m_indicators;
    NumberDisplay m_credits;
    NumberDisplay m_bet;
    NumberDisplay m_spins;
    NumberDisplay m_winnings;
    QLabel *m_winningsCaption;
    FocusRingButton *m_bet1;
    FocusRingButton *m_betMax;
    FocusRingButton *m_spin;
};

} // namespace reelmark
