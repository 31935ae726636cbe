// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace reelmark {

// A rectangle or rounded rectangle filling the widget: a border of the given
// colour and width just inside the box, solid fill or none; takes no input.
class ShapeControl final : public QWidget {
    Q_OBJECT
public:
    ShapeControl(QColor border, int borderWidth, std::optional<QColor> fill, bool rounded, QWidget *parent);

    QColor border() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }
    std::optional<QColor> fill() const { return m_fill; }
    bool rounded() const { return m_rounded; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
    int m_borderWidth;
    std::optional<QColor> m_fill;
    bool m_rounded;
};

} // namespace reelmark
