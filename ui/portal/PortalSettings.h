// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/portal/DesktopPreferences.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace reelmark {

// The desktop settings the game reads through the XDG settings portal, and
// what their answers mean. No bus here: the answers come in as the values
// QtDBus hands out.

enum class PortalSetting {
    Contrast,              // org.freedesktop.appearance contrast: 1 = high
    GnomeHighContrast,     // org.gnome.desktop.a11y.interface high-contrast: true
    ReducedMotion,         // org.freedesktop.appearance reduced-motion: 1 = reduced
    GnomeEnableAnimations, // org.gnome.desktop.interface enable-animations: false
    KdeAnimationFactor,    // org.kde.kdeglobals.KDE AnimationDurationFactor: 0
};

struct PortalKey {
    PortalSetting setting;
    std::string_view nameSpace;
    std::string_view key;
};

inline constexpr std::array<PortalKey, 5> PortalKeys = {{
    {PortalSetting::Contrast, "org.freedesktop.appearance", "contrast"},
    {PortalSetting::GnomeHighContrast, "org.gnome.desktop.a11y.interface", "high-contrast"},
    {PortalSetting::ReducedMotion, "org.freedesktop.appearance", "reduced-motion"},
    {PortalSetting::GnomeEnableAnimations, "org.gnome.desktop.interface", "enable-animations"},
    {PortalSetting::KdeAnimationFactor, "org.kde.kdeglobals.KDE", "AnimationDurationFactor"},
}};

const PortalKey &portalKey(PortalSetting setting);
// The setting a SettingChanged signal names; none for one the game does not read.
std::optional<PortalSetting> portalSettingNamed(const QString &nameSpace, const QString &key);

// One answer, read: whether the desktop asks for what the setting stands for
// (high contrast, less motion), or why the answer could not be read.
struct DecodedSetting {
    std::optional<bool> asks; // none: the answer could not be read
    QString problem;          // why not, for the log
};

// Reads an answer of ReadOne, of Read (which older portals, Debian 12's among
// them, wrap in a second variant), or of SettingChanged. Numbers may come as
// any integer or floating type, KDE's factor also as text.
DecodedSetting decodeSetting(PortalSetting setting, const QVariant &answer);

// What the desktop asks, from the answers known so far (none: not answered,
// not there, or unreadable). The portal's own keys rule where it has them;
// otherwise GNOME's or KDE's.
struct PortalAnswers {
    std::array<std::optional<bool>, PortalKeys.size()> asks{};

    std::optional<bool> &operator[](PortalSetting s) { return asks[static_cast<std::size_t>(s)]; }
    const std::optional<bool> &operator[](PortalSetting s) const { return asks[static_cast<std::size_t>(s)]; }
};
DesktopPreferences preferencesFrom(const PortalAnswers &answers);

} // namespace reelmark
