// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ElementRecord.h"

#include <QPixmap>
#include <QWidget>

namespace reelmark {

// A windowless picture stretched to its box: it takes no input, and where the
// picture is transparent what lies beneath shows through. With a sunken edge
// the picture fills the inside of the edge.
class ImageControl final : public QWidget {
    Q_OBJECT
public:
    ImageControl(Edge edge, QWidget *parent);

    // `picture` must already be drawn at the size of inside().
    void setPicture(const QPixmap &picture) { m_picture = picture; }
    const QPixmap &picture() const { return m_picture; }
    QRect inside() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Edge m_edge;
    QPixmap m_picture;
};

} // namespace reelmark
