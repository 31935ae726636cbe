// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements/FixedPalette.h"

#include "ui/elements/ElementRecord.h"
#include "ui/elements/QtColour.h"

namespace reelmark {

QPalette fixedPalette()
{
    const QColor buttonFace(0xD4, 0xD0, 0xC8);
    QPalette palette(toQColor(ButtonTextColour), buttonFace, Qt::white, QColor(0x80, 0x80, 0x80),
                     QColor(0xA0, 0xA0, 0xA0), toQColor(WindowTextColour), Qt::white, Qt::white,
                     toQColor(WindowBackgroundColour));
    palette.setColor(QPalette::ButtonText, toQColor(ButtonTextColour));
    palette.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    const QColor greyed(0x80, 0x80, 0x80);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

} // namespace reelmark
