// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Rgb.h"
#include "ui/elements/ElementFactory.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/ElementRecord.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>

#include <optional>
#include <span>
#include <type_traits>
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

// A widget's colours in the high-contrast look, where they differ from the
// design's: its text, and a fill (which makes a transparent label opaque).
struct HighContrastColours {
    std::optional<Rgb> text{};
    std::optional<Rgb> fill{};
};

// A label of the window built from `Table`, by its handle, so that a name the
// table lacks does not compile, and its high-contrast colours.
template <const auto &Table>
struct HighContrastLabel {
    ElementHandle<Table, ElementKind::Label> label;
    HighContrastColours colours;
};

// Switches a window and some of its labels between the colours they were
// built with and the high-contrast ones. Made once the window is built, so
// that it keeps the designed colours to go back to.
class ContrastSwitch {
public:
    // The window takes the high-contrast palette and its own colours on top;
    // each label of `labels` takes its colours.
    template <const auto &Table>
    ContrastSwitch(QWidget *window, HighContrastColours windowColours, const BuiltElements<Table> &built,
                   std::type_identity_t<std::span<const HighContrastLabel<Table>>> labels)
        : ContrastSwitch(window, windowColours, recoloured(built, labels))
    {
    }

    void apply(bool highContrast);

private:
    struct Recoloured {
        QWidget *widget = nullptr;
        HighContrastColours colours;
    };
    ContrastSwitch(QWidget *window, HighContrastColours windowColours, const std::vector<Recoloured> &labels);

    template <const auto &Table>
    static std::vector<Recoloured> recoloured(const BuiltElements<Table> &built,
                                              std::span<const HighContrastLabel<Table>> labels)
    {
        std::vector<Recoloured> widgets;
        for (const HighContrastLabel<Table> &l : labels)
            widgets.push_back({built[l.label], l.colours});
        return widgets;
    }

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
