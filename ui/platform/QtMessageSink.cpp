// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace reelmark {

void QtMessageSink::showMessage(const std::string &text, const std::string &title, MessageStyle style)
{
    QMessageBox box(style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

} // namespace reelmark
