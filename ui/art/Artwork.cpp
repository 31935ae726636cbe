// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art/Artwork.h"

#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cmath>

// Resources of a static library must be registered by name, outside any namespace.
static void registerArtResources()
{
    Q_INIT_RESOURCE(art);
}

namespace reelmark {

namespace {

QString resourceOf(Picture picture)
{
    switch (picture) {
    case Picture::Flag: return QStringLiteral(":/art/flag.svg");
    case Picture::Target: return QStringLiteral(":/art/target.svg");
    case Picture::Firecracker: return QStringLiteral(":/art/firecracker.svg");
    case Picture::Globe: return QStringLiteral(":/art/globe.svg");
    case Picture::Cherries: return QStringLiteral(":/art/cherries.svg");
    case Picture::Bell: return QStringLiteral(":/art/bell.svg");
    case Picture::ArrowDownRight:
    case Picture::ArrowUpRight: return QStringLiteral(":/art/arrow.svg");
    case Picture::None: break;
    }
    return {};
}

QPixmap render(Picture picture, QSize size, qreal ratio)
{
    const QSize device(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resourceOf(picture));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (picture == Picture::ArrowUpRight) {
        // The mirror image of the down-right arrow about the horizontal axis.
        painter.translate(0, device.height());
        painter.scale(1, -1);
    }
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

Artwork::Artwork(qreal devicePixelRatio)
    : m_ratio(devicePixelRatio)
{
    registerArtResources();
    setDevicePixelRatio(devicePixelRatio);
    for (const int side : {16, 32})
        m_icon.addPixmap(render(Picture::Target, QSize(side, side), 1.0));
}

void Artwork::setDevicePixelRatio(qreal devicePixelRatio)
{
    m_ratio = devicePixelRatio;
    for (const SymbolId symbol : AllSymbols)
        m_symbols[static_cast<std::size_t>(symbolNumber(symbol) - 1)] =
            render(static_cast<Picture>(symbolNumber(symbol)), naturalSize(symbol), m_ratio);
}

const QPixmap &Artwork::symbol(SymbolId symbol) const
{
    return m_symbols[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
}

QPixmap Artwork::stretched(Picture picture, QSize size, qreal devicePixelRatio) const
{
    if (picture == Picture::None)
        return {};
    return render(picture, size, devicePixelRatio);
}

QSize Artwork::naturalSize(SymbolId symbol)
{
    return symbol == SymbolId::Cherries ? QSize(27, 31) : QSize(32, 32);
}

} // namespace reelmark
