// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Rgb.h"

#include <QPalette>
#include <QPointer>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

class QWidget;

namespace reelmark {

// The high-contrast look: the windows' layout unchanged, in colours that keep
// every text at 4.5:1 or more against every pixel beneath it, and every
// indicator, disabled caption and focus ring at 3:1 or more against what
// surrounds it (WCAG's contrast ratios). The backgrounds turn black, on which
// the design's own text and stake colours keep those ratios; what was black
// on them turns white.
namespace highcontrast {
inline constexpr Rgb Background = Rgb::fromHex(0x000000);
inline constexpr Rgb Text = Rgb::fromHex(0xFFFFFF);
inline constexpr Rgb Heading = Rgb::fromHex(0xFFFF00);
// The arrows that lead from the diagonals' indicators to the grid.
inline constexpr Rgb Arrow = Rgb::fromHex(0xFFFFFF);
// Greyed captions of disabled buttons, 4.5:1 on the button face where the
// design's grey has 2.5:1.
inline constexpr Rgb DisabledCaption = Rgb::fromHex(0x595959);
} // namespace highcontrast

// The high-contrast palette of the windows: the fixed one with darker greyed captions.
QPalette highContrastPalette();

// An element's colours in the high-contrast look, where they differ from the
// design's: its text, and a fill (which makes a transparent label opaque).
struct HighContrastColours {
    std::string_view name{};
    std::optional<Rgb> text{};
    std::optional<Rgb> fill{};
};

// Switches a window and its named elements between the colours they were
// built with and the high-contrast ones. Made once the window is built, so
// that it keeps the designed colours to go back to.
class ContrastSwitch {
public:
    ContrastSwitch(QWidget *window, std::span<const HighContrastColours> colours);

    void apply(bool highContrast);

private:
    struct Element {
        QPointer<QWidget> widget;
        QPalette designed;
        bool designedFill = false;
        HighContrastColours colours;
    };
    QPointer<QWidget> m_window;
    QPalette m_designedWindowPalette;
    std::vector<Element> m_elements;
};

} // namespace reelmark
