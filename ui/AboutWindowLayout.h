#pragma once

#include "ui/ElementRecord.h"

#include <array>
#include <string_view>

namespace reelmark {

// The About window: client area, place on the screen, background and caption.
inline constexpr int AboutClientWidth = 491;
inline constexpr int AboutClientHeight = 256;
inline constexpr Point AboutWindowPlace{73, 99};
inline constexpr Rgb AboutBackgroundColour = Rgb::fromHex(0xFFFFFF);
inline constexpr std::string_view AboutCaption = "About REELMARK Version 1.0";

namespace layout {

constexpr ElementRecord aboutLabel(std::string_view name, Box box, FontChoice font, Rgb colour, std::string_view text)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Label;
    e.box = box;
    e.font = font;
    e.foreground = colour;
    e.align = TextAlign::Centre;
    e.text = text;
    e.accessibleName = text;
    return e;
}

constexpr ElementRecord aboutImage(std::string_view name, Box box, Picture picture, std::string_view accessibleName)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Image;
    e.box = box;
    e.picture = picture;
    e.accessibleName = accessibleName;
    return e;
}

constexpr ElementRecord aboutButton(std::string_view name, Box box, std::string_view caption)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Button;
    e.box = box;
    e.font = {FontFace::MsSansSerif, 13};
    e.foreground = ButtonTextColour;
    e.align = TextAlign::Centre;
    e.text = caption;
    e.accessibleName = caption;
    return e;
}

} // namespace layout

// Every element of the About window, bottom of the drawing order first.
inline constexpr std::array<ElementRecord, 5> AboutWindowElements = {
    layout::aboutImage("imghelpFlag", {8, 8, 81, 89}, Picture::Flag, "Flag"),
    layout::aboutImage("imghelpBell", {392, 8, 97, 96}, Picture::Bell, "Bell"),
    layout::aboutLabel("lblTitle", {96, 32, 289, 25}, {FontFace::MsSansSerif, 24, true, true},
                       Rgb::fromHex(0x0000FF), "Reelmark Version 1.0"),
    layout::aboutLabel("lblCredit", {96, 72, 289, 17}, {FontFace::MsSansSerif, 13}, WindowTextColour,
                       "Made by the Reelmark team for Linux"),
    layout::aboutButton("btnReturn", {128, 224, 217, 25}, "Goto Reelmark"),
};

} // namespace reelmark
