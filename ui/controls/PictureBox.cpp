// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PictureBox.h"

#include "ui/controls/SunkenEdge.h"

#include <QPainter>

namespace reelmark {

PictureBox::PictureBox(Edge edge, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
{
    // Paints every pixel itself, so a repaint never needs what lies beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PictureBox::inside() const
{
    return m_edge == Edge::Sunken
               ? rect().adjusted(SunkenEdgeWidth, SunkenEdgeWidth, -SunkenEdgeWidth, -SunkenEdgeWidth)
               : rect();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect in = inside();
    painter.fillRect(in, Qt::white);
    if (!m_picture.isNull()) {
        painter.setClipRect(in);
        painter.drawPixmap(in.topLeft(), m_picture);
    }
    painter.setClipping(false);
    if (m_edge == Edge::Sunken)
        drawSunkenEdge(painter, rect());
}

} // namespace reelmark
