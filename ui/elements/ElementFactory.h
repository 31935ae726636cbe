// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/art/Artwork.h"
#include "ui/elements/ElementRecord.h"

#include <QString>

#include <string_view>

class QWidget;

namespace reelmark {

// Creates the widget for one element as its record describes it (name, place,
// size, colours, font, alignment, text, picture, visibility, accessible name),
// as a child of `parent`, stacked above the children created before it.
QWidget *createElement(const ElementRecord &element, const Artwork &artwork, QWidget *parent);

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace reelmark
