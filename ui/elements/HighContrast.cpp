// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements/HighContrast.h"

#include "ui/elements/FixedPalette.h"
#include "ui/elements/QtColour.h"

#include <QWidget>

namespace reelmark {

QPalette highContrastPalette()
{
    QPalette palette = fixedPalette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(highcontrast::DisabledCaption));
    return palette;
}

ContrastSwitch::ContrastSwitch(QWidget *window, HighContrastColours windowColours,
                               const std::vector<Recoloured> &labels)
    : m_window(window)
    , m_designedWindowPalette(window->palette())
{
    m_elements.push_back({window, window->palette(), window->autoFillBackground(), windowColours});
    for (const Recoloured &l : labels)
        m_elements.push_back({l.widget, l.widget->palette(), l.widget->autoFillBackground(), l.colours});
}

void ContrastSwitch::apply(bool highContrast)
{
    if (m_window == nullptr)
        return;
    QPalette windowPalette = m_designedWindowPalette;
    if (highContrast) {
        windowPalette = highContrastPalette();
        windowPalette.setColor(QPalette::Window, m_designedWindowPalette.color(QPalette::Window));
    }
    m_window->setPalette(windowPalette);
    for (const Element &e : m_elements) {
        if (e.widget == nullptr)
            continue;
        // The window itself keeps the palette just given, its colours on top.
        QPalette palette = e.widget == m_window ? windowPalette : e.designed;
        if (highContrast && e.colours.text)
            palette.setColor(QPalette::WindowText, toQColor(*e.colours.text));
        if (highContrast && e.colours.fill)
            palette.setColor(QPalette::Window, toQColor(*e.colours.fill));
        e.widget->setPalette(palette);
        e.widget->setAutoFillBackground(highContrast && e.colours.fill ? true : e.designedFill);
        e.widget->update();
    }
}

} // namespace reelmark
