// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaObject>
#include <QPointer>

class QWidget;

namespace reelmark {

class FocusRingButton;

// Keeps the keyboard focus of a window with three buttons where a player left
// it. A focused button that an operation disables keeps the focus, and still
// has it when the operation ends with it enabled again; when it is still
// disabled, the first enabled one of "Spin", "Bet 1", "Bet Max" takes it.
// Leaving another window (the About window) gives the focus back to where it
// was in this one. The window and its buttons must outlive this.
class ButtonFocus {
public:
    ButtonFocus(QWidget &window, FocusRingButton *spin, FocusRingButton *bet1, FocusRingButton *betMax);
    ~ButtonFocus();
    ButtonFocus(const ButtonFocus &) = delete;
    ButtonFocus &operator=(const ButtonFocus &) = delete;

    // Enables or disables one of the buttons; a focused one keeps the focus.
    void setEnabled(FocusRingButton *button, bool enabled);
    // The operation that set the buttons has ended: the focus goes where the
    // buttons now allow. With every button disabled (out of money) it waits
    // for the next operation that enables one.
    void restore();

    // The other window is about to be shown: the focus is to come back to
    // where it now is in this window.
    void otherWindowShown();
    // The other window was left: this window is active again, with the focus
    // where it was, or on the first enabled button when that is disabled,
    // unless a hand plays, whose end sets the focus.
    void otherWindowLeft(bool handPlaying);

private:
    FocusRingButton *firstEnabledButton() const;
    void noteFocus(QWidget *now);

    QWidget &m_window;
    FocusRingButton *m_spin;
    FocusRingButton *m_bet1;
    FocusRingButton *m_betMax;
    QPointer<FocusRingButton> m_focusToRestore;
    // The last widget of this window that had the focus, menu bar aside.
    QPointer<QWidget> m_lastFocus;
    QMetaObject::Connection m_focusWatch;
    QPointer<QWidget> m_focusBeforeOtherWindow;
};

} // namespace reelmark
