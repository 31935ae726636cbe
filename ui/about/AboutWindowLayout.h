// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementHandle.h"
#include "ui/elements/ElementRecord.h"

#include <QtGlobal>

#include <array>
#include <string_view>

namespace reelmark {

// The About window: client area, place on the screen, background and caption.
inline constexpr int AboutClientWidth = 491;
inline constexpr int AboutClientHeight = 256;
inline constexpr Point AboutWindowPlace{73, 99};
inline constexpr Rgb AboutBackgroundColour = Rgb::fromHex(0xFFFFFF);
// The texts of this window are in this context of the translations.
inline constexpr char AboutTextContext[] = "frmAbout";
//: Title bar of the About window; %1 is the version number.
inline constexpr const char *AboutCaption = QT_TRANSLATE_NOOP("frmAbout", "About REELMARK Version %1");

// Every element of the About window, bottom of the drawing order first.
// clang-format off
inline constexpr auto AboutWindowElements = elementTable(std::to_array<ElementRecord>({
    {.name = "imghelpFlag", .kind = ElementKind::Image, .box = {8, 8, 81, 89}, .picture = Picture::Flag,
     //: How screen readers name the picture of a flag with stars and stripes at the About window's left.
     .accessibleName = QT_TRANSLATE_NOOP("frmAbout", "Flag")},
    {.name = "imghelpBell", .kind = ElementKind::Image, .box = {392, 8, 97, 96}, .picture = Picture::Bell,
     //: How screen readers name the picture of a grey bell at the About window's right.
     .accessibleName = QT_TRANSLATE_NOOP("frmAbout", "Bell")},
    {.name = "lblTitle", .kind = ElementKind::Label, .box = {96, 32, 289, 25}, .foreground = Rgb::fromHex(0x0000FF),
     .font = {.face = FontFace::MsSansSerif, .pixelSize = 24, .italic = true, .underline = true},
     .align = TextAlign::Centre,
     //: The About window's heading; %1 is the version number.
     .text = QT_TRANSLATE_NOOP("frmAbout", "Reelmark Version %1"), .showsVersion = true},
    {.name = "lblCredit", .kind = ElementKind::Label, .box = {96, 72, 289, 17}, .foreground = WindowTextColour,
     .font = {FontFace::MsSansSerif, 13}, .align = TextAlign::Centre,
     //: The About window's credit line, under its heading; one line of at most 289 px.
     .text = QT_TRANSLATE_NOOP("frmAbout", "Made by the Reelmark team for Linux")},
    {.name = "btnReturn", .kind = ElementKind::Button, .box = {128, 224, 217, 25}, .font = {FontFace::MsSansSerif, 13},
     //: Button: closes the About window and goes back to the game.
     .text = QT_TRANSLATE_NOOP("frmAbout", "Goto Reelmark")},
}));
// clang-format on

// The elements the About window works with after it has built them.
namespace handle {
inline constexpr auto ReturnButton = elementNamed<AboutWindowElements, ElementKind::Button>("btnReturn");
inline constexpr auto AboutTitle = elementNamed<AboutWindowElements, ElementKind::Label>("lblTitle");
inline constexpr auto AboutCredit = elementNamed<AboutWindowElements, ElementKind::Label>("lblCredit");
} // namespace handle

} // namespace reelmark
