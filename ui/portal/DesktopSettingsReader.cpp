// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/portal/DesktopSettingsReader.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

namespace reelmark {

// Turns the answers of D-Bus calls and the SettingChanged signal into two flags. start()
// subscribes, sends one asynchronous call for each entry of PortalKeys and turns a nested event
// loop until m_waitingFor is back at zero or the time is up. Replies pass through answered() and
// read(), signals through onSettingChanged(); both end in take(), which stores the decoded answer
// and has update() work out the flags again. tell() then emits changed from the event loop, if
// they differ from m_told.
Q_LOGGING_CATEGORY(desktopCategory, "reelmark.desktop", QtInfoMsg)

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString nameOf(PortalSetting setting)
{
    const PortalKey &key = portalKey(setting);
    return toQString(key.nameSpace) + QLatin1Char(' ') + toQString(key.key);
}

} // namespace

DesktopSettingsReader::DesktopSettingsReader(QObject *parent)
    : DesktopSettingsReader(QDBusConnection::sessionBus(), parent)
{
}

DesktopSettingsReader::DesktopSettingsReader(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

void DesktopSettingsReader::start(std::chrono::milliseconds wait)
{
    if (!m_bus.isConnected()) {
        logOnce(QStringLiteral("bus"),
                QStringLiteral("no session bus (%1): the default look and motion").arg(m_bus.lastError().message()));
        return;
    }
    // Subscribed before the first question, so a change made while the answers are on their way is
    // not missed. If this fails, the questions below are still sent.
    if (!m_bus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"), this,
                       SLOT(onSettingChanged(QDBusMessage))))
        logOnce(QStringLiteral("listen"), QStringLiteral("cannot follow the settings portal's changes (%1): the "
                                                         "settings read at the start stay")
                                              .arg(m_bus.lastError().message()));
    for (const PortalKey &key : PortalKeys)
        ask(key.setting, Method::ReadOne);

    if (m_waitingFor > 0) {
        QEventLoop loop;
        // Lets answered() end the loop early. The loop lives on this stack frame, so the pointer
        // must be null again before it goes: late answers test it.
        m_startWait = &loop;
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        m_startWait = nullptr;
    }
    // What the caller reads now is what it knows: a tell still queued says nothing new.
    m_told = m_preferences;
    if (m_waitingFor > 0)
        logOnce(QStringLiteral("slow"),
                QStringLiteral("the settings portal has not answered within %1 ms: the default look and motion "
                               "until it does")
                    .arg(wait.count()));
}

void DesktopSettingsReader::ask(PortalSetting setting, Method method)
{
    const PortalKey &key = portalKey(setting);
    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface,
                                       method == Method::ReadOne ? QStringLiteral("ReadOne") : QStringLiteral("Read"));
    call << toQString(key.nameSpace) << toQString(key.key);
    // The watcher is a child of the reader, so it goes with it and its lambda cannot run on a
    // reader already destroyed.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    ++m_waitingFor;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, setting, method](QDBusPendingCallWatcher *w) { answered(setting, method, w); });
}

void DesktopSettingsReader::answered(PortalSetting setting, Method method, QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    --m_waitingFor;
    read(setting, method, call->reply());
    // Tested after read(), which may have sent a fallback call: with one call left, the count goes
    // 1, 0 and back to 1, and the start keeps waiting for the second reply.
    if (m_waitingFor == 0 && m_startWait != nullptr)
        m_startWait->quit();
}

void DesktopSettingsReader::read(PortalSetting setting, Method method, const QDBusMessage &reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage) {
        take(setting, reply.arguments().value(0));
        return;
    }
    const QString error = reply.errorName();
    // The test on `method` keeps a portal that lacks both methods from being asked forever: the
    // same error to Read falls through to the log.
    if (method == Method::ReadOne && error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
        // A portal older than ReadOne (Debian 12's): Read has the same answer, in one more variant.
        ask(setting, Method::Read);
        return;
    }
    // A desktop without the key: normal, and the others decide.
    if (error == QLatin1String("org.freedesktop.portal.Error.NotFound"))
        return;
    logOnce(error, QStringLiteral("settings portal: %1: %2 (%3): the default look and motion")
                       .arg(nameOf(setting), error, reply.errorMessage()));
}

void DesktopSettingsReader::onSettingChanged(const QDBusMessage &signal)
{
    const QList<QVariant> arguments = signal.arguments();
    if (arguments.size() != 3)
        return;
    if (const auto setting = portalSettingNamed(arguments[0].toString(), arguments[1].toString()))
        take(*setting, arguments[2]);
}

void DesktopSettingsReader::take(PortalSetting setting, const QVariant &answer)
{
    const DecodedSetting decoded = decodeSetting(setting, answer);
    if (!decoded.asks)
        logOnce(QStringLiteral("type ") + nameOf(setting),
                QStringLiteral("settings portal: %1: %2: taken as not set").arg(nameOf(setting), decoded.problem));
    // Stored even when empty: an unreadable change drops the earlier answer, so preferencesFrom()
    // falls back to the other keys or the default.
    m_answers[setting] = decoded.asks;
    update();
}

void DesktopSettingsReader::update()
{
    m_preferences = preferencesFrom(m_answers);
    if (m_tellQueued)
        return;
    // Every change that comes within this turn of the event loop is told
    // together at its end: a window that took each of a flood of changes
    // would keep the thread busy and answer nothing else.
    m_tellQueued = true;
    QTimer::singleShot(0, this, &DesktopSettingsReader::tell);
}

void DesktopSettingsReader::tell()
{
    // Cleared before emitting, so a change arriving while a receiver runs can queue the next
    // tell().
    m_tellQueued = false;
    // Flags that went from false to true and back within one turn end equal to m_told, and nothing
    // is emitted.
    if (m_preferences == m_told)
        return;
    m_told = m_preferences;
    emit changed(m_told);
}

void DesktopSettingsReader::logOnce(const QString &kind, const QString &line)
{
    if (m_logged.contains(kind))
        return;
    // Remembered for the reader's lifetime, also while the category is off.
    m_logged << kind;
    qCDebug(desktopCategory).noquote() << line;
}

} // namespace reelmark
