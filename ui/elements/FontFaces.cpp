// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements/FontFaces.h"

#include <QStringList>

namespace reelmark {

namespace {
constexpr int NebraskaStretch = 90; // per cent of the face's normal width
}

QString fontFamily(FontFace face)
{
    switch (face) {
    case FontFace::MsSansSerif: return QStringLiteral("Liberation Sans");
    case FontFace::TimesNewRoman: return QStringLiteral("Liberation Serif");
    case FontFace::Timpani: return QStringLiteral("Liberation Serif");
    case FontFace::Nebraska: return QStringLiteral("Liberation Sans");
    }
    return QStringLiteral("Liberation Sans");
}

QString chineseFamily()
{
    // Its ascent and descent are close to Liberation's, so a line with Chinese in it sits where the design's line
    // sits: Noto CJK's taller ascent puts the line's baseline lower and the About window's heading below its box.
    return QStringLiteral("WenQuanYi Micro Hei");
}

QFont makeFont(const FontChoice &element)
{
    QFont font(fontFamily(element.face));
    // Behind the face, not instead of it: Latin letters and figures keep the design's face.
    font.setFamilies(QStringList{fontFamily(element.face), chineseFamily()});
    font.setPixelSize(element.pixelSize);
    font.setBold(true);
    font.setItalic(element.italic);
    font.setUnderline(element.underline);
    // The winnings caption's face was a narrow one; the stand-in is narrowed to keep the caption in its box.
    if (element.face == FontFace::Nebraska)
        font.setStretch(NebraskaStretch);
    return font;
}

} // namespace reelmark
