// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/SymbolId.h"
#include "ui/art/Picture.h"

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <array>

namespace reelmark {

// The game's pictures, drawn from the vector art in the resources at the
// screen's device pixel ratio, so they stay crisp at any scaling, and drawn
// again when the ratio changes. Pixmaps handed out share their data with the
// ones kept here.
class Artwork {
public:
    explicit Artwork(qreal devicePixelRatio);

    // Draws the symbols again for another ratio; pixmaps handed out before
    // keep the old drawing.
    void setDevicePixelRatio(qreal devicePixelRatio);
    qreal devicePixelRatio() const { return m_ratio; }

    // A symbol at its own size: 32 x 32, the cherries 27 x 31 on white.
    const QPixmap &symbol(SymbolId symbol) const;

    // A picture stretched to fill `size` (logical pixels) at a device pixel
    // ratio; transparent where the art is.
    QPixmap stretched(Picture picture, QSize size, qreal devicePixelRatio) const;

    // The window icon: the target at 16 and 32 px.
    const QIcon &targetIcon() const { return m_icon; }

    static QSize naturalSize(SymbolId symbol);

private:
    qreal m_ratio;
    std::array<QPixmap, SymbolCount> m_symbols;
    QIcon m_icon;
};

} // namespace reelmark
