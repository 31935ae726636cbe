// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/portal/PortalSettings.h"

#include <QDBusVariant>
#include <QMetaType>

#include <algorithm>
#include <cmath>

namespace reelmark {

namespace {

// ReadOne and SettingChanged give the value in one variant, Read in one more
// on older portals: the value is what is left inside.
constexpr int MostVariantsAroundAValue = 2;

// Stops at the first value that is not a QDBusVariant, so one wrapping or none works too. A third
// layer stays on and then fails the type checks of decodeSetting().
QVariant unwrapped(QVariant value)
{
    for (int i = 0; i < MostVariantsAroundAValue && value.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

QString typeName(const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("nothing");
    return QString::fromLatin1(value.metaType().name());
}

DecodedSetting unreadable(const QString &expected, const QVariant &value)
{
    return {std::nullopt, QStringLiteral("expected %1, got %2").arg(expected, typeName(value))};
}

} // namespace

// The setting's number is the index, so PortalKeys must list its entries in the order of the
// enumeration; PortalAnswers indexes by the same number.
const PortalKey &portalKey(PortalSetting setting)
{
    return PortalKeys[static_cast<std::size_t>(setting)];
}

std::optional<PortalSetting> portalSettingNamed(const QString &nameSpace, const QString &key)
{
    const auto found = std::ranges::find_if(PortalKeys, [&](const PortalKey &k) {
        return nameSpace == QLatin1StringView(k.nameSpace.data(), static_cast<qsizetype>(k.nameSpace.size())) &&
               key == QLatin1StringView(k.key.data(), static_cast<qsizetype>(k.key.size()));
    });
    if (found == PortalKeys.end())
        return std::nullopt;
    return found->setting;
}

DecodedSetting decodeSetting(PortalSetting setting, const QVariant &answer)
{
    const QVariant value = unwrapped(answer);
    switch (setting) {
    case PortalSetting::Contrast:
    case PortalSetting::ReducedMotion:
        // An enumeration: 0 no preference, 1 high contrast or reduced motion.
        if (value.metaType().id() == QMetaType::Double || !isNumber(value))
            return unreadable(QStringLiteral("an unsigned integer"), value);
        // Any other integer, such as 0 or 2, is a readable no, not an empty answer, and so keeps
        // preferencesFrom() from turning to GNOME's or KDE's keys.
        return {value.toLongLong() == 1, {}};
    case PortalSetting::GnomeHighContrast:
        if (value.metaType().id() != QMetaType::Bool)
            return unreadable(QStringLiteral("a boolean"), value);
        return {value.toBool(), {}};
    case PortalSetting::GnomeEnableAnimations:
        if (value.metaType().id() != QMetaType::Bool)
            return unreadable(QStringLiteral("a boolean"), value);
        // Turned round, since `asks` means less motion: animations enabled (true) gives false.
        return {!value.toBool(), {}};
    case PortalSetting::KdeAnimationFactor: {
        // KDE's portal hands out its configuration's entries as it stores them: as text.
        bool ok = isNumber(value);
        double factor = ok ? value.toDouble() : 0;
        if (value.metaType().id() == QMetaType::QString)
            factor = value.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(factor))
            return unreadable(QStringLiteral("a number"), value);
        return {factor == 0, {}};
    }
    }
    // Reached only by a number outside the enumeration, as each case above returns.
    return unreadable(QStringLiteral("a known setting"), value);
}

DesktopPreferences preferencesFrom(const PortalAnswers &answers)
{
    DesktopPreferences preferences;
    // The condition tests whether there is an answer, not what it says: with Contrast false and
    // GnomeHighContrast true, the result is false.
    if (const auto contrast = answers[PortalSetting::Contrast])
        preferences.highContrast = *contrast;
    else
        preferences.highContrast = answers[PortalSetting::GnomeHighContrast].value_or(false);
    // Decided apart from contrast, so one flag can come from the portal's own key and the other
    // from a desktop's. Without that key, either GNOME or KDE asking for less motion is enough.
    if (const auto motion = answers[PortalSetting::ReducedMotion])
        preferences.reducedMotion = *motion;
    else
        preferences.reducedMotion = answers[PortalSetting::GnomeEnableAnimations].value_or(false) ||
                                    answers[PortalSetting::KdeAnimationFactor].value_or(false);
    return preferences;
}

} // namespace reelmark
