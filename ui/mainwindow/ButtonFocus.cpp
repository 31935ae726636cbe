// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/ButtonFocus.h"

#include "ui/controls/FocusRingButton.h"

#include <QApplication>
#include <QMenuBar>
#include <QWidget>

namespace reelmark {

ButtonFocus::ButtonFocus(QWidget &window, FocusRingButton *spin, FocusRingButton *bet1, FocusRingButton *betMax)
    : m_window(window)
    , m_spin(spin)
    , m_bet1(bet1)
    , m_betMax(betMax)
{
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, &window,
                                    [this](QWidget *, QWidget *now) { noteFocus(now); });
}

ButtonFocus::~ButtonFocus()
{
    // The window's own destructor moves the focus on; this must not hear it.
    QObject::disconnect(m_focusWatch);
}

void ButtonFocus::setEnabled(FocusRingButton *button, bool enabled)
{
    // The focused button keeps the focus while disabled; restore moves it on
    // if the button is still disabled when the operation ends.
    if (!enabled && m_window.focusWidget() == button && m_focusToRestore == nullptr)
        m_focusToRestore = button;
    button->setEnabledKeepingFocus(enabled);
}

void ButtonFocus::restore()
{
    if (m_focusToRestore == nullptr)
        return;
    FocusRingButton *target = m_focusToRestore->isEnabled() ? m_focusToRestore.data() : firstEnabledButton();
    if (target == nullptr)
        return;
    m_focusToRestore = nullptr;
    // Mostly it never left: the button kept it while disabled.
    if (m_window.focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
}

void ButtonFocus::otherWindowShown()
{
    m_focusBeforeOtherWindow = m_lastFocus;
}

void ButtonFocus::otherWindowLeft(bool handPlaying)
{
    m_window.activateWindow();
    QWidget *target = m_focusBeforeOtherWindow;
    m_focusBeforeOtherWindow = nullptr;
    if (target != nullptr && !target->isEnabled())
        target = handPlaying ? nullptr : firstEnabledButton();
    if (target != nullptr)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

FocusRingButton *ButtonFocus::firstEnabledButton() const
{
    for (FocusRingButton *button : {m_spin, m_bet1, m_betMax})
        if (button->isEnabled())
            return button;
    return nullptr;
}

void ButtonFocus::noteFocus(QWidget *now)
{
    // The menu bar takes the focus only while it is worked by keys, and gives it back itself.
    if (now != nullptr && now->window() == &m_window && qobject_cast<QMenuBar *>(now) == nullptr)
        m_lastFocus = now;
}

} // namespace reelmark
