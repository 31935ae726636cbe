// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace reelmark {

// A push button that shows the keyboard focus as a black ring inside its face,
// as the game's buttons always did: the style's own focus outline is barely
// darker than the blue around it.
class FocusRingButton final : public QPushButton {
    Q_OBJECT
public:
    FocusRingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace reelmark
