// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementRecord.h"

#include <QFont>
#include <QString>

namespace reelmark {

// The family that stands in for a designed face. All are from the Debian
// packages the set-up installs (fonts-liberation2, fonts-dejavu-core).
QString fontFamily(FontFace face);

// The family that draws Chinese, which the designed faces have no glyphs for
// (fonts-wqy-microhei).
QString chineseFamily();

// A bold font at the element's pixel size, style and underline, in the face's
// family, with the Chinese family behind it for the glyphs the face lacks.
QFont makeFont(const FontChoice &element);

} // namespace reelmark
