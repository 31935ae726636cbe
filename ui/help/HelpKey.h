// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QShortcut;
class QWidget;

namespace reelmark {

// F1, the desktop's key for a program's help, in every window of the game:
// an application-wide shortcut, so it is taken as the menus' shortcuts are.
// Held back with them while a hand blocks input, and while a modal message
// box waits for its answer; taken while the win chime plays.
class HelpKey final : public QObject {
public:
    // `mainWindow` must outlive this.
    HelpKey(QWidget &mainWindow, std::function<void()> openGuide);

private:
    QShortcut *m_shortcut;
    std::function<void()> m_openGuide;
};

} // namespace reelmark
