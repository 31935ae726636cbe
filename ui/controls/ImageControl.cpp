// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/ImageControl.h"

#include "ui/controls/PixelRatioChange.h"
#include "ui/controls/SunkenEdge.h"

#include <QEvent>
#include <QPainter>

#include <utility>

namespace reelmark {

ImageControl::ImageControl(Edge edge, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageControl::setPicture(Drawer draw)
{
    m_draw = std::move(draw);
    m_picture = m_draw(inside().size(), devicePixelRatioF());
}

bool ImageControl::event(QEvent *event)
{
    if (isPixelRatioChange(*event) && m_draw && !qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF())) {
        m_picture = m_draw(inside().size(), devicePixelRatioF());
        update();
    }
    return QWidget::event(event);
}

QRect ImageControl::inside() const
{
    return m_edge == Edge::Sunken
               ? rect().adjusted(SunkenEdgeWidth, SunkenEdgeWidth, -SunkenEdgeWidth, -SunkenEdgeWidth)
               : rect();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(inside().topLeft(), m_picture);
    if (m_edge == Edge::Sunken)
        drawSunkenEdge(painter, rect());
}

} // namespace reelmark
