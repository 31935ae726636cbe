// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace reelmark {

// A label that can show a count of 0 to 4 as square pips in its corners, in
// its text colour, around a centred caption: a count told by shape, for a
// player who cannot tell it by the label's colour. With 0 pips it draws as a
// plain label.
class PipLabel final : public QLabel {
    Q_OBJECT
public:
    static constexpr int MostPips = 4;

    PipLabel(const QString &text, QWidget *parent);

    // Repaints when the count changes; counts beyond 0..4 are clamped.
    void setPips(int count);
    int pips() const { return m_pips; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_pips = 0;
};

} // namespace reelmark
