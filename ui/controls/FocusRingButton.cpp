// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/FocusRingButton.h"

#include <QPainter>
#include <QPen>
#include <QStyleOptionButton>

namespace reelmark {

namespace {
// Far enough in to clear the button's bevel, close enough to leave the caption alone.
constexpr int RingInset = 3;
} // namespace

FocusRingButton::FocusRingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void FocusRingButton::setEnabledKeepingFocus(bool enabled)
{
    m_keepingFocus = true;
    setEnabled(enabled);
    m_keepingFocus = false;
}

bool FocusRingButton::focusNextPrevChild(bool next)
{
    // Disabling a focused widget asks it to pass the focus on; claiming that
    // done keeps it here.
    if (m_keepingFocus)
        return true;
    return QPushButton::focusNextPrevChild(next);
}

void FocusRingButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    // A disabled button that kept the focus looks like any disabled one.
    if (!isEnabled())
        option->state &= ~QStyle::State_HasFocus;
}

void FocusRingButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus() || !isEnabled())
        return;
    QPainter painter(this);
    // Black on the light face: well over 3:1 against what it covers.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(RingInset, RingInset, -RingInset - 1, -RingInset - 1));
}

} // namespace reelmark
