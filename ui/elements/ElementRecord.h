// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Rgb.h"
#include "ui/art/Picture.h"
#include "ui/controls/Edge.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace reelmark {

// What a window element is, as the window builder and the layout tests read it.
enum class ElementKind {
    Label,      // text in one font, transparent or opaque, optional 1-px black border
    PictureBox, // white child window drawing its picture unscaled at its inner top-left
    Image,      // windowless picture stretched to its box, transparent where the picture is
    Line,       // 2-px straight line between two points
    Shape,      // rectangle or rounded rectangle with a border and an optional solid fill
    Button,     // push button
};

// The type faces the windows were designed with; FontFaces.h maps them to
// families that Debian ships.
enum class FontFace { MsSansSerif, TimesNewRoman, Timpani, Nebraska };

// Every font of the windows is bold. Sizes are pixels (the designed points at
// 96 dpi), so the layout does not move with the screen's dpi.
struct FontChoice {
    FontFace face = FontFace::MsSansSerif;
    int pixelSize = 11;
    bool italic = false;
    bool underline = false;
};

enum class TextAlign { Left, Centre };

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Box &, const Box &) = default;
};

struct Point {
    int x = 0;
    int y = 0;
};

// One element of a window. Fields that an element's kind does not use keep
// their defaults. For a line, `from` and `to` are its end points and `box` is
// derived from them. Every field has a default, so a table can name only the
// fields that matter for each element.
struct ElementRecord {
    std::string_view name{};
    ElementKind kind = ElementKind::Label;
    Box box{};
    Point from{};
    Point to{};
    Rgb foreground{};    // text, line or border colour
    Rgb background{};    // fill of opaque labels and filled shapes
    bool opaque = false; // label fills its box / shape is filled
    Edge edge = Edge::None;
    int borderWidth = 0;  // shapes
    bool rounded = false; // shapes
    FontChoice font{};
    TextAlign align = TextAlign::Left;
    bool countsInPips = false; // labels: made as a PipLabel, which can show a count besides its text
    // In English; shown in the player's language where the window's
    // catalogue context has it. `%1` in a text that shows the version.
    std::string_view text{};
    bool showsVersion = false;
    bool visible = true;
    bool enabled = true; // buttons
    Picture picture = Picture::None;
    std::string_view accessibleName{}; // in English, translated as the text is
};

// The three desktop colours the windows use, fixed at their standard values so
// a dark desktop theme cannot make the pay table unreadable.
inline constexpr Rgb WindowBackgroundColour = Rgb::fromHex(0xFFFFFF);
inline constexpr Rgb WindowTextColour = Rgb::fromHex(0x000000);
inline constexpr Rgb ButtonTextColour = Rgb::fromHex(0x000000);

// What every element of a kind has, so that no table states it row by row:
// a picture box is white behind its picture; a button writes its caption
// centred in the button-text colour; an element with a text and no accessible
// name of its own is known by its text.
constexpr ElementRecord withKindDefaults(ElementRecord e)
{
    if (e.kind == ElementKind::PictureBox) {
        e.opaque = true;
        e.background = WindowBackgroundColour;
    }
    if (e.kind == ElementKind::Button) {
        e.foreground = ButtonTextColour;
        e.align = TextAlign::Centre;
    }
    if (e.accessibleName.empty())
        e.accessibleName = e.text;
    return e;
}

// A window's elements as its table lists them, each completed by its kind.
template <std::size_t N>
constexpr std::array<ElementRecord, N> elementTable(std::array<ElementRecord, N> elements)
{
    for (ElementRecord &e : elements)
        e = withKindDefaults(e);
    return elements;
}

} // namespace reelmark
