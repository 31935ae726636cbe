// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements/FontFaces.h"

#include <QStringList>

#include <algorithm>

namespace reelmark {

namespace {
constexpr int NebraskaStretch = 90; // per cent of the face's normal width

// Drawn after the face and the Chinese family: the signs that both lack.
QString signFamily()
{
    return QStringLiteral("DejaVu Sans");
}
} // namespace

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

bool writtenWithoutItalics(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::ranges::any_of(characters, [](uint c) {
        switch (QChar::script(c)) {
        case QChar::Script_Han:
        case QChar::Script_Bopomofo:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul: return true;
        default: return false;
        }
    });
}

QFont makeFont(const FontChoice &element, const QString &text)
{
    QFont font(fontFamily(element.face));
    // Behind the face, not instead of it: Latin letters and figures keep the design's face.
    font.setFamilies(QStringList{fontFamily(element.face), chineseFamily(), signFamily()});
    font.setPixelSize(element.pixelSize);
    font.setBold(true);
    // One slant for the whole text: a line that mixes Chinese and Latin stands upright throughout.
    font.setItalic(element.italic && !writtenWithoutItalics(text));
    font.setUnderline(element.underline);
    // The winnings caption's face was a narrow one; the stand-in is narrowed to keep the caption in its box.
    if (element.face == FontFace::Nebraska)
        font.setStretch(NebraskaStretch);
    return font;
}

} // namespace reelmark
