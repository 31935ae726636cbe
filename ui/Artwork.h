// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"
#include "ui/ElementRecord.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <array>

namespace reelmark {

// The game's pictures, drawn from the vector art in the resources once, at the
// screen's device pixel ratio, so they stay crisp at any scaling. Pixmaps
// handed out share their data with the ones kept here.
class Artwork {
public:
    explicit Artwork(qreal devicePixelRatio);

    // A symbol at its own size: 32 x 32, the cherries 27 x 31 on white.
    const QPixmap &symbol(SymbolId symbol) const;

    // A picture stretched to fill `size` (logical pixels); transparent where the art is.
    QPixmap stretched(Picture picture, QSize size) const;

    // The window icon: the target at 16 and 32 px.
    const QIcon &targetIcon() const { return m_icon; }

    static QSize naturalSize(SymbolId symbol);

private:
    qreal m_ratio;
    std::array<QPixmap, SymbolCount> m_symbols;
    QIcon m_icon;
};

} // namespace reelmark
