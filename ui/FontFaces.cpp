#include "ui/FontFaces.h"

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

QFont makeFont(const FontSpec &spec)
{
    QFont font(fontFamily(spec.face));
    font.setPixelSize(spec.pixelSize);
    font.setBold(true);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // The winnings caption's face was a narrow one; the stand-in is narrowed to keep the caption in its box.
    if (spec.face == FontFace::Nebraska)
        font.setStretch(NebraskaStretch);
    return font;
}

} // namespace reelmark
