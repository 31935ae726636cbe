// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/Edge.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

namespace reelmark {

// A windowless picture stretched to its box: it takes no input, and where the
// picture is transparent what lies beneath shows through. With a sunken edge
// the picture fills the inside of the edge.
class ImageControl final : public QWidget {
    Q_OBJECT
public:
    ImageControl(Edge edge, QWidget *parent);

    // Draws the picture for a size in logical pixels at a device pixel ratio.
    using Drawer = std::function<QPixmap(QSize size, qreal ratio)>;

    // Draws the picture at the size of inside() now, and again when the
    // window moves to a screen of another pixel ratio.
    void setPicture(Drawer draw);
    const QPixmap &picture() const { return m_picture; }
    QRect inside() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Edge m_edge;
    Drawer m_draw;
    QPixmap m_picture;
};

} // namespace reelmark
