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

ContrastSwitch::ContrastSwitch(QWidget *window, std::span<const HighContrastColours> colours)
    : m_window(window)
    , m_designedWindowPalette(window->palette())
{
    for (const HighContrastColours &c : colours) {
        const QString name = QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size()));
        QWidget *widget = window->objectName() == name ? window : window->findChild<QWidget *>(name);
        if (widget == nullptr)
            qFatal("no element %s to recolour", qPrintable(name));
        m_elements.push_back({widget, widget->palette(), widget->autoFillBackground(), c});
    }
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
