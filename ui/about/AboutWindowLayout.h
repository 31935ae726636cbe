// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementHandle.h"
#include "ui/elements/ElementRecord.h"
#include "ui/elements/VersionText.h"

#include <array>
#include <string_view>

namespace reelmark {

// The About window: client area, place on the screen, background and caption.
inline constexpr int AboutClientWidth = 491;
inline constexpr int AboutClientHeight = 256;
inline constexpr Point AboutWindowPlace{73, 99};
inline constexpr Rgb AboutBackgroundColour = Rgb::fromHex(0xFFFFFF);
inline constexpr VersionText AboutCaptionText = withVersion("About REELMARK Version ");
inline constexpr std::string_view AboutCaption = AboutCaptionText.view();
inline constexpr VersionText AboutTitleText = withVersion("Reelmark Version ");

// Every element of the About window, bottom of the drawing order first.
// clang-format off
inline constexpr auto AboutWindowElements = elementTable(std::to_array<ElementRecord>({
    {.name = "imghelpFlag", .kind = ElementKind::Image, .box = {8, 8, 81, 89}, .picture = Picture::Flag,
     .accessibleName = "Flag"},
    {.name = "imghelpBell", .kind = ElementKind::Image, .box = {392, 8, 97, 96}, .picture = Picture::Bell,
     .accessibleName = "Bell"},
    {.name = "lblTitle", .kind = ElementKind::Label, .box = {96, 32, 289, 25}, .foreground = Rgb::fromHex(0x0000FF),
     .font = {.face = FontFace::MsSansSerif, .pixelSize = 24, .italic = true, .underline = true},
     .align = TextAlign::Centre, .text = AboutTitleText.view()},
    {.name = "lblCredit", .kind = ElementKind::Label, .box = {96, 72, 289, 17}, .foreground = WindowTextColour,
     .font = {FontFace::MsSansSerif, 13}, .align = TextAlign::Centre, .text = "Made by the Reelmark team for Linux"},
    {.name = "btnReturn", .kind = ElementKind::Button, .box = {128, 224, 217, 25}, .font = {FontFace::MsSansSerif, 13},
     .text = "Goto Reelmark"},
}));
// clang-format on

// The element the About window works with after it has built it.
namespace handle {
inline constexpr auto ReturnButton = elementNamed<AboutWindowElements, ElementKind::Button>("btnReturn");
} // namespace handle

} // namespace reelmark
