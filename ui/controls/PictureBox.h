// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/Edge.h"

#include <QPixmap>
#include <QWidget>

namespace reelmark {

// A white box that draws its picture unscaled at its inner top-left corner,
// clipped to the box. A sunken edge takes SunkenEdgeWidth from every side.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    PictureBox(Edge edge, QWidget *parent);

    // Shares the pixmap's data (no copy, no decode); drawn at the next paint.
    void setPicture(const QPixmap &picture) { m_picture = picture; }
    const QPixmap &picture() const { return m_picture; }

    Edge edge() const { return m_edge; }
    QRect inside() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Edge m_edge;
    QPixmap m_picture;
};

} // namespace reelmark
