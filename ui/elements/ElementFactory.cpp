// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elements/ElementFactory.h"

#include "ui/controls/FocusRingButton.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/LineControl.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/PipLabel.h"
#include "ui/controls/ShapeControl.h"
#include "ui/elements/FontFaces.h"
#include "ui/elements/QtColour.h"

#include "config/BuildConfig.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace reelmark {

namespace {

QRect toQRect(const Box &box)
{
    return QRect(box.x, box.y, box.width, box.height);
}

Qt::Alignment alignmentOf(TextAlign align)
{
    // Labels write their text from the top of the box, as the game always has.
    return Qt::AlignTop | (align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

// The element's text as the player reads it.
QString shownText(const ElementRecord &e, const char *textContext)
{
    const QString text = translated(textContext, e.text);
    return e.showsVersion ? text.arg(QString::fromLatin1(Version)) : text;
}

QLabel *makeLabel(const ElementRecord &e, const char *textContext, QWidget *parent)
{
    const QString text = shownText(e, textContext);
    auto *label = e.countsInPips ? new PipLabel(text, parent) : new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(makeFont(e.font, text));
    label->setAlignment(alignmentOf(e.align));
    label->setIndent(0);
    label->setMargin(0);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(e.foreground));
    if (e.opaque)
        palette.setColor(QPalette::Window, toQColor(e.background));
    label->setPalette(palette);
    label->setAutoFillBackground(e.opaque);
    if (e.edge == Edge::Single) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

FocusRingButton *makeButton(const ElementRecord &e, const char *textContext, QWidget *parent)
{
    const QString text = shownText(e, textContext);
    auto *button = new FocusRingButton(text, parent);
    button->setFont(makeFont(e.font, text));
    // Neither the default (Enter) nor the cancel (Esc) button of its window.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setEnabled(e.enabled);
    return button;
}

// Takes the widget made for an element of that kind: it must be of the class
// that ElementWidget names, which BuiltElements hands out.
template <ElementKind Kind>
QWidget *made(ElementWidget<Kind> *widget)
{
    return widget;
}

} // namespace

QString translated(const char *context, std::string_view english)
{
    // The catalogue looks texts up by a terminated string; the tables' views are of literals.
    return QCoreApplication::translate(context, std::string(english).c_str());
}

QWidget *createElement(const ElementRecord &e, const Artwork &artwork, const char *textContext, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (e.kind) {
    case ElementKind::Label: widget = made<ElementKind::Label>(makeLabel(e, textContext, parent)); break;
    case ElementKind::PictureBox: {
        auto *box = new PictureBox(e.edge, parent);
        if (e.picture != Picture::None)
            box->setPicture(artwork.symbol(static_cast<SymbolId>(e.picture)));
        widget = made<ElementKind::PictureBox>(box);
        break;
    }
    case ElementKind::Image: {
        auto *image = new ImageControl(e.edge, parent);
        image->setGeometry(toQRect(e.box));
        image->setPicture([&artwork, picture = e.picture](QSize size, qreal ratio) {
            return artwork.stretched(picture, size, ratio);
        });
        widget = made<ElementKind::Image>(image);
        break;
    }
    case ElementKind::Line:
        widget = made<ElementKind::Line>(new LineControl(QPoint(e.from.x, e.from.y), QPoint(e.to.x, e.to.y),
                                                         toQColor(e.foreground), e.borderWidth, parent));
        break;
    case ElementKind::Shape:
        widget = made<ElementKind::Shape>(new ShapeControl(
            toQColor(e.foreground), e.borderWidth,
            e.opaque ? std::optional<QColor>(toQColor(e.background)) : std::nullopt, e.rounded, parent));
        break;
    case ElementKind::Button: widget = made<ElementKind::Button>(makeButton(e, textContext, parent)); break;
    }
    widget->setObjectName(toQString(e.name));
    widget->setGeometry(toQRect(e.box));
    if (!e.accessibleName.empty())
        widget->setAccessibleName(e.accessibleName == e.text ? shownText(e, textContext)
                                                             : translated(textContext, e.accessibleName));
    widget->setVisible(e.visible);
    return widget;
}

} // namespace reelmark
