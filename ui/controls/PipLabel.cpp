// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PipLabel.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace reelmark {

namespace {
// Pips fill the corners in reading order, so two or more are told apart by
// where they stand as well as by how many: top left, top right, bottom left,
// bottom right. Size and inset fit a 41 x 25 box with a one-digit caption
// between the columns.
constexpr int PipSize = 5;
constexpr int PipInset = 4;
} // namespace

PipLabel::PipLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

void PipLabel::setPips(int count)
{
    count = std::clamp(count, 0, MostPips);
    if (count == m_pips)
        return;
    m_pips = count;
    update();
}

void PipLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_pips == 0)
        return;
    const int left = PipInset;
    const int right = width() - PipInset - PipSize;
    const int top = PipInset;
    const int bottom = height() - PipInset - PipSize;
    const std::array<QPoint, MostPips> corners = {QPoint(left, top), QPoint(right, top), QPoint(left, bottom),
                                                  QPoint(right, bottom)};
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    for (int i = 0; i < m_pips; ++i)
        painter.fillRect(QRect(corners[static_cast<std::size_t>(i)], QSize(PipSize, PipSize)), ink);
}

} // namespace reelmark
