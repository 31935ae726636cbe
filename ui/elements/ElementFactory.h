// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/art/Artwork.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/ElementRecord.h"

#include <QString>

#include <array>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace reelmark {

class FocusRingButton;
class ImageControl;
class LineControl;
class PictureBox;
class ShapeControl;

// The class of the widget that createElement makes for each kind of element.
// clang-format off
template <ElementKind Kind> struct ElementWidgetOf;
template <> struct ElementWidgetOf<ElementKind::Label> { using type = QLabel; };
template <> struct ElementWidgetOf<ElementKind::PictureBox> { using type = PictureBox; };
template <> struct ElementWidgetOf<ElementKind::Image> { using type = ImageControl; };
template <> struct ElementWidgetOf<ElementKind::Line> { using type = LineControl; };
template <> struct ElementWidgetOf<ElementKind::Shape> { using type = ShapeControl; };
template <> struct ElementWidgetOf<ElementKind::Button> { using type = FocusRingButton; };
template <ElementKind Kind> using ElementWidget = typename ElementWidgetOf<Kind>::type;
// clang-format on

// Creates the widget for one element as its record describes it (name, place,
// size, colours, font, alignment, text, picture, visibility, accessible name),
// as a child of `parent`, stacked above the children created before it. Its
// text and accessible name are looked up in the translations' context
// `textContext`, where the window's table marks them.
QWidget *createElement(const ElementRecord &element, const Artwork &artwork, const char *textContext, QWidget *parent);

// The widgets of every element of `Table`, created in the table's order as
// children of `parent`, which owns them. A window takes the ones it works with
// by their handles, each as the class its kind is made as.
template <const auto &Table>
class BuiltElements {
public:
    BuiltElements(const Artwork &artwork, const char *textContext, QWidget *parent)
    {
        for (std::size_t i = 0; i < Table.size(); ++i)
            m_widgets[i] = createElement(Table[i], artwork, textContext, parent);
    }

    template <ElementKind Kind>
    ElementWidget<Kind> *operator[](ElementHandle<Table, Kind> element) const
    {
        return static_cast<ElementWidget<Kind> *>(m_widgets[element.index]);
    }

private:
    std::array<QWidget *, Table.size()> m_widgets{};
};

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An English text of the windows in the player's language, from the catalogue's
// `context`; itself when the catalogue has none for it.
QString translated(const char *context, std::string_view english);

} // namespace reelmark
