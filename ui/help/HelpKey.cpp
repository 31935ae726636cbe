// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help/HelpKey.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <utility>

namespace reelmark {

HelpKey::HelpKey(QWidget &mainWindow, std::function<void()> openGuide)
    : m_shortcut(new QShortcut(QKeySequence(QKeySequence::HelpContents), &mainWindow))
    , m_openGuide(std::move(openGuide))
{
    // The About window is a window of its own: a window shortcut of the main
    // window would not fire there.
    m_shortcut->setContext(Qt::ApplicationShortcut);
    connect(m_shortcut, &QShortcut::activated, this, [this] { m_openGuide(); });
}

} // namespace reelmark
