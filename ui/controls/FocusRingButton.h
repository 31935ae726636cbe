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

    // Enables or disables the button. A focused button keeps the focus while
    // disabled (greyed, without its ring) instead of passing it down the
    // focus chain, where every step would reach a screen reader as a focus
    // change and the last would lose it.
    void setEnabledKeepingFocus(bool enabled);

protected:
    void paintEvent(QPaintEvent *event) override;
    void initStyleOption(QStyleOptionButton *option) const override;
    bool focusNextPrevChild(bool next) override;

private:
    bool m_keepingFocus = false;
};

} // namespace reelmark
