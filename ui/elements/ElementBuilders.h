// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/elements/ElementRecord.h"

#include <string_view>

namespace reelmark::layout {

// Records for the kinds of element both windows use; fields a kind does not
// use keep their defaults.

constexpr ElementRecord image(std::string_view name, Box box, Picture picture, Edge edge, std::string_view accessibleName)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Image;
    e.box = box;
    e.picture = picture;
    e.edge = edge;
    e.accessibleName = accessibleName;
    return e;
}

constexpr ElementRecord label(std::string_view name, Box box, FontChoice font, Rgb colour, TextAlign align,
                            std::string_view text, std::string_view accessibleName = {}, bool visible = true)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Label;
    e.box = box;
    e.font = font;
    e.foreground = colour;
    e.align = align;
    e.text = text;
    e.visible = visible;
    e.accessibleName = accessibleName.empty() ? text : accessibleName;
    return e;
}

constexpr ElementRecord button(std::string_view name, Box box, FontChoice font, std::string_view caption, bool enabled)
{
    ElementRecord e;
    e.name = name;
    e.kind = ElementKind::Button;
    e.box = box;
    e.font = font;
    e.foreground = ButtonTextColour;
    e.align = TextAlign::Centre;
    e.text = caption;
    e.enabled = enabled;
    e.accessibleName = caption;
    return e;
}

} // namespace reelmark::layout
