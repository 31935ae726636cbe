// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/SunkenEdge.h"

#include <QColor>
#include <QPainter>

namespace reelmark {

void drawSunkenEdge(QPainter &painter, const QRect &box)
{
    const QRect outer = box;
    const QRect inner = box.adjusted(1, 1, -1, -1);
    auto frame = [&painter](const QRect &r, const QColor &topLeft, const QColor &bottomRight) {
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    };
    frame(outer, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
    frame(inner, QColor(0x00, 0x00, 0x00), QColor(0xC0, 0xC0, 0xC0));
}

} // namespace reelmark
