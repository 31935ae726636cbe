// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How both windows must look at program start, typed from the game's design
// and kept apart from the code that builds the windows: the tests hold the
// windows to these values, so a slip in the window code cannot also move the
// expectation.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace reelmark::designed {

enum class Kind { Label, PictureBox, Image, Line, Shape, Button };
enum class Face { MsSansSerif, TimesNewRoman, Timpani, Nebraska };
enum class Align { Left, Centre };
enum class Edge { None, Single, Sunken };

// Every font of both windows is bold; sizes in points at 96 dpi.
struct Font {
    Face face = Face::MsSansSerif;
    double points = 0;
    bool italic = false;
    bool underline = false;
};

struct Element {
    QString name;
    Kind kind = Kind::Label;
    QRect box;
    QColor ink;    // text or line; invalid where there is none
    QColor fill;   // invalid: transparent
    QColor border; // invalid: no border
    int borderWidth = 0;
    bool rounded = false;
    Edge edge = Edge::None;
    QString caption; // the text shown at program start
    Font font;
    Align align = Align::Left;
    bool visible = true;
    bool enabled = true;
    QPoint from; // lines only
    QPoint to;
    QString pictureOf; // images: the pay-table box whose picture they show stretched
};

inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor Magenta{0xFF, 0x00, 0xFF};
inline const QColor Peach{0xFF, 0xE0, 0xC0};
inline const QColor Grey{0xC0, 0xC0, 0xC0};
// The indicator colours of line bets 2 and 4; 0, 1 and 3 are Grey, White and Red.
inline const QColor Green{0x80, 0xFF, 0x80};
inline const QColor Pink{0xFF, 0x80, 0xFF};
// The desktop colours, at their standard values.
inline const QColor WindowBackground = White;
inline const QColor WindowText = Black;
inline const QColor ButtonText = Black;

inline const QRect GridSquare{232, 56, 153, 153};
inline const QRect MainClient{0, 0, 591, 382};
inline const QRect AboutClient{0, 0, 491, 256};

// The stand-ins Debian ships for the designed faces; the winnings caption's
// face was a narrow one, so its stand-in is narrowed to 90 %.
inline QFont fontOf(const Font &f)
{
    const bool sans = f.face == Face::MsSansSerif || f.face == Face::Nebraska;
    QFont font(sans ? QStringLiteral("Liberation Sans") : QStringLiteral("Liberation Serif"));
    font.setPixelSize(static_cast<int>(f.points * 96 / 72 + 0.5));
    font.setBold(true);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    if (f.face == Face::Nebraska)
        font.setStretch(90);
    return font;
}

namespace detail {

inline Element element(QString name, Kind kind, QRect box)
{
    Element e;
    e.name = std::move(name);
    e.kind = kind;
    e.box = box;
    return e;
}

inline Element label(QString name, QRect box, Font font, QColor ink, Align align, QString caption, bool visible = true)
{
    Element e = element(std::move(name), Kind::Label, box);
    e.ink = ink;
    e.caption = std::move(caption);
    e.font = font;
    e.align = align;
    e.visible = visible;
    return e;
}

inline Element indicator(QString name, QPoint place, QString caption, QColor fill)
{
    Element e = label(std::move(name), {place, QSize(41, 25)}, {Face::MsSansSerif, 13.5}, WindowText, Align::Centre,
                      std::move(caption));
    e.fill = fill;
    e.border = Black;
    e.borderWidth = 1;
    e.edge = Edge::Single;
    return e;
}

inline Element multiplier(QString name, QPoint place, int width, QString caption)
{
    return label(std::move(name), {place, QSize(width, 17)}, {Face::TimesNewRoman, 8.25}, WindowText, Align::Centre,
                 std::move(caption));
}

inline Element any(QString name, QPoint place)
{
    return label(std::move(name), {place, QSize(25, 25)}, {Face::MsSansSerif, 8.25}, ButtonText, Align::Left,
                 QStringLiteral("ANY"));
}

inline Element picture(QString name, QRect box)
{
    Element e = element(std::move(name), Kind::PictureBox, box);
    e.fill = White;
    return e;
}

inline Element cell(QString name, QPoint place)
{
    Element e = picture(std::move(name), {place, QSize(41, 41)});
    e.edge = Edge::Sunken;
    return e;
}

inline Element track(QString name, QPoint from, QPoint to)
{
    Element e = element(std::move(name), Kind::Line, QRect(from, to).normalized());
    e.ink = Red;
    e.borderWidth = 2;
    e.from = from;
    e.to = to;
    return e;
}

inline Element shape(QString name, QRect box, QColor border, int borderWidth, QColor fill, bool rounded)
{
    Element e = element(std::move(name), Kind::Shape, box);
    e.border = border;
    e.borderWidth = borderWidth;
    e.fill = fill;
    e.rounded = rounded;
    return e;
}

inline Element image(QString name, QRect box, QString pictureOf = {}, Edge edge = Edge::None)
{
    Element e = element(std::move(name), Kind::Image, box);
    e.pictureOf = std::move(pictureOf);
    e.edge = edge;
    return e;
}

inline Element button(QString name, QRect box, Font font, QString caption, bool enabled)
{
    Element e = element(std::move(name), Kind::Button, box);
    e.ink = ButtonText;
    e.caption = std::move(caption);
    e.font = font;
    e.align = Align::Centre;
    e.enabled = enabled;
    return e;
}

} // namespace detail

// The main window's client area: every element, as at program start.
inline const std::vector<Element> &mainWindow()
{
    using namespace detail;
    static const std::vector<Element> elements = {
        shape("Shape1", GridSquare, Cyan, 2, Black, false),
        track("Line1", {232, 56}, {384, 208}),
        track("Line2", {232, 208}, {384, 56}),
        track("Line3", {232, 128}, {384, 128}),
        track("Line8", {232, 136}, {384, 136}),
        track("Line11", {232, 176}, {384, 176}),
        track("Line12", {232, 184}, {384, 184}),
        track("Line9", {232, 80}, {384, 80}),
        track("Line10", {232, 88}, {384, 88}),
        track("Line13", {256, 56}, {256, 208}),
        track("Line4", {264, 56}, {264, 208}),
        track("Line7", {304, 56}, {304, 208}),
        track("Line5", {312, 56}, {312, 208}),
        track("Line14", {352, 56}, {352, 208}),
        track("Line6", {360, 56}, {360, 208}),
        shape("Shape4", GridSquare, Cyan, 2, QColor(), false),

        indicator("lbl1", {184, 120}, "1", Grey),
        indicator("lbl2", {184, 168}, "2", Grey),
        indicator("lbl3", {184, 72}, "3", Grey),
        indicator("lbl4", {176, 16}, "4", Grey),
        indicator("Lbl5", {176, 224}, "5", WindowBackground),
        indicator("lbl6", {240, 24}, "6", WindowBackground),
        indicator("lbl7", {288, 24}, "7", WindowBackground),
        indicator("lbl8", {336, 24}, "8", WindowBackground),
        image("Image2", {216, 40, 17, 17}),
        image("Image3", {216, 208, 17, 17}),

        shape("Shape3", {424, 8, 161, 369}, WindowText, 1, White, true),
        picture("Img1", {432, 16, 32, 32}),
        picture("Picture3", {464, 16, 32, 32}),
        picture("Picture4", {496, 16, 32, 32}),
        picture("Img2", {432, 64, 32, 32}),
        picture("Picture5", {464, 64, 32, 32}),
        picture("Picture6", {496, 64, 32, 32}),
        picture("Img6", {432, 112, 33, 33}),
        picture("Picture14", {464, 112, 33, 33}),
        picture("Picture15", {496, 112, 33, 33}),
        picture("Img3", {432, 160, 32, 32}),
        picture("Picture7", {464, 160, 32, 32}),
        picture("Picture8", {496, 160, 32, 32}),
        picture("Img4", {432, 208, 32, 32}),
        picture("Picture9", {464, 208, 32, 32}),
        picture("Picture10", {496, 208, 32, 32}),
        picture("Img5", {432, 256, 27, 31}),
        picture("Picture11", {464, 256, 27, 31}),
        picture("Picture12", {496, 256, 27, 31}),
        picture("Picture1", {432, 296, 33, 33}),
        picture("Picture13", {464, 296, 27, 31}),
        picture("Picture2", {432, 336, 25, 33}),
        multiplier("Label1", {528, 24}, 57, "100  X  1"),
        multiplier("Label2", {536, 72}, 49, "50  X  1"),
        multiplier("Label3", {536, 120}, 49, "24  X  1"),
        multiplier("Label4", {536, 168}, 49, "18  X  1"),
        multiplier("Label5", {536, 216}, 49, "14  X  1"),
        multiplier("Label6", {536, 264}, 49, "10  X  1"),
        multiplier("Label10", {536, 304}, 57, "5  X  1"),
        multiplier("Label11", {536, 344}, 57, "2  X  1"),
        any("Label8", {496, 304}),
        any("Label9", {464, 344}),
        any("Label14", {496, 344}),

        image("Image1", {8, 8, 153, 145}, "Img1", Edge::Sunken),
        label("Label7", {64, 104, 97, 17}, {Face::Timpani, 13.5, true}, Red, Align::Centre, "Reelmark"),
        label("Label13", {64, 128, 97, 17}, {Face::MsSansSerif, 8.25}, WindowText, Align::Centre, "Version 1.0"),

        label("lblcredit", {8, 184, 89, 17}, {Face::MsSansSerif, 8.25}, White, Align::Centre, "Total Credits:"),
        label("LblTotCred", {96, 184, 49, 17}, {Face::MsSansSerif, 8.25}, Yellow, Align::Left, "200"),
        label("lblbet", {8, 216, 81, 17}, {Face::MsSansSerif, 8.25}, White, Align::Centre, "Credits Bet:"),
        label("lblcrebet", {96, 216, 33, 17}, {Face::MsSansSerif, 8.25}, Red, Align::Left, "0"),
        label("Label12", {16, 280, 57, 17}, {Face::MsSansSerif, 8.25}, Peach, Align::Left, "Spins:"),
        label("lblcount", {64, 280, 41, 17}, {Face::MsSansSerif, 8.25}, Red, Align::Centre, ""),
        label("lblyourwin", {152, 264, 177, 25}, {Face::Nebraska, 14.25}, Magenta, Align::Left,
              "Winnings This Hand:", false),
        label("lblwinhand", {336, 264, 49, 25}, {Face::TimesNewRoman, 15.75}, White, Align::Centre, "", false),

        cell("Pic7", {240, 64}),
        cell("Pic8", {288, 64}),
        cell("Pic9", {336, 64}),
        cell("pic1", {240, 112}),
        cell("Pic2", {288, 112}),
        cell("Pic3", {336, 112}),
        cell("Pic4", {240, 160}),
        cell("Pic5", {288, 160}),
        cell("Pic6", {336, 160}),

        button("BtnBet1", {16, 304, 105, 65}, {Face::TimesNewRoman, 13.5}, "Bet 1", true),
        button("BtnBetMax", {128, 304, 105, 65}, {Face::MsSansSerif, 9.75}, "Bet Max", true),
        button("BtnSpin", {240, 304, 161, 65}, {Face::TimesNewRoman, 24, true}, "Spin", false),
    };
    return elements;
}

// The About window's client area. The credit line's words are the game's own
// choice; only its place, font and colour are set.
inline const std::vector<Element> &aboutWindow()
{
    using namespace detail;
    static const std::vector<Element> elements = {
        image("imghelpFlag", {8, 8, 81, 89}, "Img1"),
        image("imghelpBell", {392, 8, 97, 96}, "Img6"),
        label("lblTitle", {96, 32, 289, 25}, {Face::MsSansSerif, 18, true, true}, Blue, Align::Centre,
              "Reelmark Version 1.0"),
        label("lblCredit", {96, 72, 289, 17}, {Face::MsSansSerif, 9.75}, WindowText, Align::Centre, {}),
        button("btnReturn", {128, 224, 217, 25}, {Face::MsSansSerif, 9.75}, "Goto Reelmark", true),
    };
    return elements;
}

inline const Element &mainElement(const QString &name)
{
    for (const Element &e : mainWindow())
        if (e.name == name)
            return e;
    qFatal("no element %s in the main window's design", qPrintable(name));
}

} // namespace reelmark::designed
