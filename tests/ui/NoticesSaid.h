// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QWidget>

// The notices a screen reader is given, in order, each with what the credits
// display showed at that moment: on Qt 6.8 and later the announcements that
// reach the accessibility layer, before that each showing of the notification
// widget, read by the name it then has.
class NoticesSaid final : public QObject {
public:
    NoticesSaid(QWidget *notice, const QLabel *credits)
        : m_credits(credits)
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        Q_UNUSED(notice);
        s_listening = this;
        m_before = QAccessible::installUpdateHandler(&NoticesSaid::update);
#else
        notice->installEventFilter(this);
#endif
    }
    ~NoticesSaid() override
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessible::installUpdateHandler(m_before);
        s_listening = nullptr;
#endif
    }
    NoticesSaid(const NoticesSaid &) = delete;
    NoticesSaid &operator=(const NoticesSaid &) = delete;

    QStringList said;
    QStringList creditsShown;

private:
    void hear(const QString &text)
    {
        said << text;
        creditsShown << m_credits->text();
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static void update(QAccessibleEvent *event)
    {
        if (event->type() == QAccessible::Announcement && s_listening != nullptr)
            s_listening->hear(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
    }
    static inline NoticesSaid *s_listening = nullptr;
    QAccessible::UpdateHandler m_before = nullptr;
#else
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            hear(static_cast<QWidget *>(watched)->accessibleName());
        return QObject::eventFilter(watched, event);
    }
#endif

    const QLabel *m_credits;
};
