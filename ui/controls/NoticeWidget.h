// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace reelmark {

// Tells assistive tools of a change the player did not ask for with the
// focus, once, without moving the focus. It is 1 x 1 px and draws nothing, so
// no window looks different; AccessibleRoles makes it a notification.
// Qt 6.8 and later send each notice as an announcement from it, which screen
// readers speak as it comes (Orca 45 and later). Before that the widget itself
// carries it: screen readers (Orca on the AT-SPI bus) speak a notification
// when it is shown, but not when a shown one is renamed, so each notice hides
// it, names it and shows it again.
class NoticeWidget final : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWidget(QWidget *parent);

    void announce(const QString &text);
};

} // namespace reelmark
