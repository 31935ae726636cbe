// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementBuilders.h"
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
inline constexpr std::array<ElementRecord, 5> AboutWindowElements = {
    layout::image("imghelpFlag", {8, 8, 81, 89}, Picture::Flag, Edge::None, "Flag"),
    layout::image("imghelpBell", {392, 8, 97, 96}, Picture::Bell, Edge::None, "Bell"),
    layout::label("lblTitle", {96, 32, 289, 25}, {FontFace::MsSansSerif, 24, true, true}, Rgb::fromHex(0x0000FF),
                  TextAlign::Centre, AboutTitleText.view()),
    layout::label("lblCredit", {96, 72, 289, 17}, {FontFace::MsSansSerif, 13}, WindowTextColour, TextAlign::Centre,
                  "Made by the Reelmark team for Linux"),
    layout::button("btnReturn", {128, 224, 217, 25}, {FontFace::MsSansSerif, 13}, "Goto Reelmark", true),
};

// The element the About window works with after it has built it.
namespace handle {
inline constexpr auto ReturnButton = elementNamed<AboutWindowElements, ElementKind::Button>("btnReturn");
} // namespace handle

} // namespace reelmark
