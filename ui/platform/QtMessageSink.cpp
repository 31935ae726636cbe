// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/QtMessageSink.h"

#include "services/MessageTexts.h"

#include <QApplication>
#include <QMessageBox>

namespace reelmark {

namespace {

// A message's English text in the player's language; unchanged when the
// catalogue has none for it (the game's name as a title).
QString translated(const std::string &english)
{
    return QCoreApplication::translate(MessageTextContext, english.c_str());
}

} // namespace

void QtMessageSink::showMessage(const std::string &text, const std::string &title, MessageStyle style)
{
    QMessageBox box(style == MessageStyle::Stop ? QMessageBox::Critical : QMessageBox::NoIcon, translated(title),
                    translated(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace reelmark
