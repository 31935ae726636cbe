// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/portal/DesktopPreferences.h"
#include "ui/portal/PortalSettings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QObject>

#include <chrono>

class QDBusPendingCallWatcher;
class QEventLoop;

namespace reelmark {

// Why the desktop's settings could not be read (no portal, a slow one, an
// answer of another type), as debug messages of the logging category
// "reelmark.desktop": off unless switched on the Qt way, e.g.
// QT_LOGGING_RULES="reelmark.desktop.debug=true".
Q_DECLARE_LOGGING_CATEGORY(desktopCategory)

// Reads the player's contrast and motion settings from the XDG settings
// portal on a D-Bus connection, and follows their changes. Whatever goes
// wrong, the preferences stay the defaults (the design's look and motion):
// nothing is shown to the player, one line goes to the log.
class DesktopSettingsReader final : public QObject {
    Q_OBJECT
public:
    // The portal of the session bus.
    explicit DesktopSettingsReader(QObject *parent = nullptr);
    DesktopSettingsReader(const QDBusConnection &bus, QObject *parent);

    // Asks for every setting and waits for the answers, at most `wait`, with
    // the event loop turning for nothing but them and the bus. Answers that
    // come later apply when they come, as changes do.
    void start(std::chrono::milliseconds wait = std::chrono::milliseconds(200));

    DesktopPreferences preferences() const { return m_preferences; }

signals:
    // The preferences differ from the last ones told or read at the start.
    // Told at most once per turn of the event loop, with the latest: a
    // desktop may send its changes by the thousand.
    void changed(reelmark::DesktopPreferences preferences);

private slots:
    // SettingChanged(namespace, key, value).
    void onSettingChanged(const QDBusMessage &signal);

private:
    enum class Method { ReadOne, Read };
    void ask(PortalSetting setting, Method method);
    void answered(PortalSetting setting, Method method, QDBusPendingCallWatcher *call);
    void read(PortalSetting setting, Method method, const QDBusMessage &reply);
    void take(PortalSetting setting, const QVariant &answer);
    void update();
    void tell();
    // One line for each kind of trouble, however many answers show it.
    void logOnce(const QString &kind, const QString &line);

    QDBusConnection m_bus;
    PortalAnswers m_answers;
    DesktopPreferences m_preferences;
    DesktopPreferences m_told; // the last told, or read after the start
    bool m_tellQueued = false;
    int m_waitingFor = 0;
    QStringList m_logged;
    // The start's wait, while it lasts.
    QEventLoop *m_startWait = nullptr;
};

} // namespace reelmark
