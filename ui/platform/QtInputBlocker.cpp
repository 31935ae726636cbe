// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtInputBlocker.h"

#include <QCoreApplication>
#include <QEvent>

namespace reelmark {

namespace {
bool isPlayerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Close: // the close box of a window's title bar
        return true;
    default: return false;
    }
}
} // namespace

QtInputBlocker::QtInputBlocker(QObject *parent)
    : QObject(parent)
{
}

QtInputBlocker::~QtInputBlocker()
{
    if (m_blocking && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void QtInputBlocker::block()
{
    if (m_blocking)
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_blocking = true;
}

void QtInputBlocker::discardBlockedAndUnblock()
{
    if (!m_blocking)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(this);
    m_blocking = false;
}

bool QtInputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // An accepted override claims the key, so no menu shortcut fires; the
        // key press that follows is swallowed as input.
        event->accept();
        return true;
    }
    if (isPlayerInput(event->type()))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace reelmark
