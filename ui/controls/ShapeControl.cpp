// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/ShapeControl.h"

#include <QPainter>
#include <QPainterPath>

namespace reelmark {

namespace {
constexpr qreal CornerRadius = 12;
}

ShapeControl::ShapeControl(QColor border, int borderWidth, std::optional<QColor> fill, bool rounded, QWidget *parent)
    : QWidget(parent)
    , m_border(border)
    , m_borderWidth(borderWidth)
    , m_fill(fill)
    , m_rounded(rounded)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_rounded) {
        // Square corners: whole-pixel bands, no smoothing.
        if (m_fill)
            painter.fillRect(rect(), *m_fill);
        const int w = m_borderWidth;
        painter.fillRect(0, 0, width(), w, m_border);
        painter.fillRect(0, height() - w, width(), w, m_border);
        painter.fillRect(0, 0, w, height(), m_border);
        painter.fillRect(width() - w, 0, w, height(), m_border);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = m_borderWidth / 2.0;
    const QRectF path = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(m_border, m_borderWidth));
    painter.setBrush(m_fill ? QBrush(*m_fill) : Qt::NoBrush);
    painter.drawRoundedRect(path, CornerRadius, CornerRadius);
}

} // namespace reelmark
