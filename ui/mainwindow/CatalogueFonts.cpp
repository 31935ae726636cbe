// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/CatalogueFonts.h"

#include "ui/about/AboutWindowLayout.h"
#include "ui/elements/FontFaces.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <string>

namespace reelmark {

namespace {

bool drawn(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QList<uint> characters = text.toUcs4();
    return std::ranges::all_of(characters, [&metrics](uint c) { return metrics.inFontUcs4(c); });
}

template <std::size_t N>
bool drawnAll(const std::array<ElementRecord, N> &elements, const char *context, const QTranslator &catalogue)
{
    return std::ranges::all_of(elements, [&](const ElementRecord &e) {
        if (e.text.empty())
            return true;
        // A text the catalogue lacks comes back empty: it stays English, which the design's faces draw.
        const QString text = catalogue.translate(context, std::string(e.text).c_str());
        return drawn(makeFont(e.font, text), text);
    });
}

} // namespace

bool windowsCanShow(const QTranslator &catalogue)
{
    return drawnAll(MainWindowElements, MainTextContext, catalogue) &&
           drawnAll(AboutWindowElements, AboutTextContext, catalogue);
}

} // namespace reelmark
