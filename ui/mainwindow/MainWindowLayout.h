// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Grid.h"
#include "game/PayTable.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/ElementRecord.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string_view>

namespace reelmark {

// The main window's client area below the menu bar, its place on the screen and its background.
inline constexpr int MainClientWidth = 591;
inline constexpr int MainClientHeight = 382;
inline constexpr Point MainWindowPlace{24, 68};
inline constexpr Rgb MainBackgroundColour = Rgb::fromHex(0x0000FF);
// The hall's name, the same in every language.
inline constexpr std::string_view MainCaption = "Reelhall";
// The texts of this window are in this context of the translations.
inline constexpr char MainTextContext[] = "FrmMain";

// The grid: three rows of three sunken-edged cells inside their square.
inline constexpr Box GridSquare{232, 56, 153, 153};
inline constexpr int CellSize = 41;
inline constexpr int CellPitch = 48;
inline constexpr Point TopLeftCell{240, 64};

constexpr Box cellBox(int cellNumber)
{
    const CellPlace place = CellPlaces[static_cast<std::size_t>(cellNumber - 1)];
    return {TopLeftCell.x + CellPitch * place.column, TopLeftCell.y + CellPitch * static_cast<int>(place.row), CellSize,
            CellSize};
}

// A multiplier caption as the pay table prints it: "100  X  1".
struct MultiplierCaption {
    std::array<char, 16> chars{};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

constexpr MultiplierCaption multiplierCaption(int multiplier)
{
    MultiplierCaption caption;
    std::array<char, 8> digits{};
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + multiplier % 10);
        multiplier /= 10;
    } while (multiplier > 0);
    while (count > 0)
        caption.chars[caption.size++] = digits[--count];
    for (const char c : std::string_view("  X  1"))
        caption.chars[caption.size++] = c;
    return caption;
}

namespace layout {

inline constexpr FontChoice SansSmall{FontFace::MsSansSerif, 11};
inline constexpr FontChoice SansMedium{FontFace::MsSansSerif, 13};
inline constexpr FontChoice SansIndicator{FontFace::MsSansSerif, 18};
inline constexpr FontChoice SerifSmall{FontFace::TimesNewRoman, 11};
inline constexpr FontChoice SerifBet1{FontFace::TimesNewRoman, 18};
inline constexpr FontChoice SerifWinnings{FontFace::TimesNewRoman, 21};
inline constexpr FontChoice SerifSpin{.face = FontFace::TimesNewRoman, .pixelSize = 32, .italic = true};
inline constexpr FontChoice LogoFont{.face = FontFace::Timpani, .pixelSize = 18, .italic = true};
inline constexpr FontChoice WinningsCaptionFont{FontFace::Nebraska, 19};

inline constexpr Rgb Black = Rgb::fromHex(0x000000);
inline constexpr Rgb White = Rgb::fromHex(0xFFFFFF);
inline constexpr Rgb Red = Rgb::fromHex(0xFF0000);
inline constexpr Rgb Yellow = Rgb::fromHex(0xFFFF00);
inline constexpr Rgb Cyan = Rgb::fromHex(0x00FFFF);
inline constexpr Rgb Magenta = Rgb::fromHex(0xFF00FF);
inline constexpr Rgb Peach = Rgb::fromHex(0xFFE0C0);
inline constexpr Rgb LightGrey = Rgb::fromHex(0xC0C0C0);

inline constexpr MultiplierCaption FlagPays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[0]));
inline constexpr MultiplierCaption TargetPays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[1]));
inline constexpr MultiplierCaption BellPays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[2]));
inline constexpr MultiplierCaption FirecrackerPays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[3]));
inline constexpr MultiplierCaption GlobePays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[4]));
inline constexpr MultiplierCaption CherriesPays = multiplierCaption(threeOfAKindMultiplier(PayTableOrder[5]));
inline constexpr MultiplierCaption TwoCherriesPays = multiplierCaption(TwoCherriesMultiplier);
inline constexpr MultiplierCaption OneCherryPays = multiplierCaption(OneCherryMultiplier);

constexpr ElementRecord line(std::string_view name, Point from, Point to)
{
    // The box holds the 2-px pen around both ends, cut to the grid square:
    // the pen's corners at the square's corners must not show outside it.
    const int left = std::max(std::min(from.x, to.x) - 1, GridSquare.x);
    const int top = std::max(std::min(from.y, to.y) - 1, GridSquare.y);
    const int right = std::min(std::max(from.x, to.x) + 2, GridSquare.x + GridSquare.width);
    const int bottom = std::min(std::max(from.y, to.y) + 2, GridSquare.y + GridSquare.height);
    return {.name = name,
            .kind = ElementKind::Line,
            .box = {left, top, right - left, bottom - top},
            .from = from,
            .to = to,
            .foreground = Red,
            .borderWidth = 2};
}

constexpr ElementRecord indicator(std::string_view name, Point place, std::string_view caption, Rgb startColour,
                                  std::string_view accessibleName)
{
    return {.name = name,
            .kind = ElementKind::Label,
            .box = {place.x, place.y, 41, 25},
            .foreground = WindowTextColour,
            .background = startColour,
            .opaque = true,
            .edge = Edge::Single,
            .font = SansIndicator,
            .align = TextAlign::Centre,
            .countsInPips = true,
            .text = caption,
            .accessibleName = accessibleName};
}

constexpr ElementRecord multiplier(std::string_view name, Point place, int width, const MultiplierCaption &caption)
{
    return {.name = name,
            .kind = ElementKind::Label,
            .box = {place.x, place.y, width, 17},
            .foreground = WindowTextColour,
            .font = SerifSmall,
            .align = TextAlign::Centre,
            .text = caption.view()};
}

constexpr ElementRecord anyLabel(std::string_view name, Point place)
{
    return {.name = name,
            .kind = ElementKind::Label,
            .box = {place.x, place.y, 25, 25},
            .foreground = ButtonTextColour,
            .font = SansSmall,
            //: Pay table: a cell where any symbol may stand. The box is 25 px wide and fits 3 capitals at most
            //: ("ANY"): where no word fits, use an abbreviation players know or a sign a player reads as "any",
            //: and say so here. A sign must stand as tall as a letter in the middle of the line: the heavy
            //: asterisk ✱ does, the plain * is drawn small and high, like a footnote mark. Screen readers read the
            //: cell's full name instead ("Any symbol").
            .text = QT_TRANSLATE_NOOP("FrmMain", "ANY"),
            //: Pay table: how screen readers name a cell where any symbol may stand.
            .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Any symbol")};
}

constexpr ElementRecord cell(std::string_view name, int cellNumber, std::string_view accessibleName)
{
    return {.name = name,
            .kind = ElementKind::PictureBox,
            .box = cellBox(cellNumber),
            .edge = Edge::Sunken,
            .accessibleName = accessibleName};
}

} // namespace layout

// Every element of the main window, from the bottom of the drawing order to
// the top: backdrop, tracks, outline, images, pay-table panel, labels, then the
// picture boxes and buttons that lie above all of them.
// clang-format off
inline constexpr auto MainWindowElements = [] {
    using namespace layout;
    using enum ElementKind;
    using enum TextAlign;
    return elementTable(std::to_array<ElementRecord>({
        {.name = "Shape1", .kind = Shape, .box = GridSquare, .foreground = Cyan, .background = Black, .opaque = true,
         .borderWidth = 2},
        line("Line1", {232, 56}, {384, 208}),
        line("Line2", {232, 208}, {384, 56}),
        line("Line3", {232, 128}, {384, 128}),
        line("Line4", {264, 56}, {264, 208}),
        line("Line5", {312, 56}, {312, 208}),
        line("Line6", {360, 56}, {360, 208}),
        line("Line7", {304, 56}, {304, 208}),
        line("Line8", {232, 136}, {384, 136}),
        line("Line9", {232, 80}, {384, 80}),
        line("Line10", {232, 88}, {384, 88}),
        line("Line11", {232, 176}, {384, 176}),
        line("Line12", {232, 184}, {384, 184}),
        line("Line13", {256, 56}, {256, 208}),
        line("Line14", {352, 56}, {352, 208}),
        {.name = "Shape4", .kind = Shape, .box = GridSquare, .foreground = Cyan, .background = Black,
         .borderWidth = 2},
        {.name = "Image1", .kind = Image, .box = {8, 8, 153, 145}, .edge = Edge::Sunken, .picture = Picture::Flag,
         //: How screen readers name the picture of a waving flag at the top left, with the game's name over it.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Reelmark logo")},
        {.name = "Image2", .kind = Image, .box = {216, 40, 17, 17}, .picture = Picture::ArrowDownRight,
         //: How screen readers name the small arrow at the grid's top left corner, where diagonal payline 4 begins.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Payline 4 starts here")},
        {.name = "Image3", .kind = Image, .box = {216, 208, 17, 17}, .picture = Picture::ArrowUpRight,
         //: How screen readers name the small arrow at the grid's bottom left corner, where diagonal payline 5 begins.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Payline 5 starts here")},
        {.name = "Shape3", .kind = Shape, .box = {424, 8, 161, 369}, .foreground = WindowTextColour,
         .background = White, .opaque = true, .borderWidth = 1, .rounded = true},

        indicator("lbl1", {184, 120}, "1", LightGrey,
                  //: Payline indicators as screen readers name them; the stake on the payline follows
                  //: ("Payline 1, middle row: 4 credits"). Paylines 1 to 3 are the rows, 4 and 5 the diagonals, 6 to 8 the columns.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 1, middle row")),
        indicator("lbl2", {184, 168}, "2", LightGrey,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 2, bottom row")),
        indicator("lbl3", {184, 72}, "3", LightGrey,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 3, top row")),
        indicator("lbl4", {176, 16}, "4", LightGrey,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 4, top left to bottom right")),
        indicator("Lbl5", {176, 224}, "5", WindowBackgroundColour,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 5, bottom left to top right")),
        indicator("lbl6", {240, 24}, "6", WindowBackgroundColour,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 6, left column")),
        indicator("lbl7", {288, 24}, "7", WindowBackgroundColour,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 7, centre column")),
        indicator("lbl8", {336, 24}, "8", WindowBackgroundColour,
                  //: Payline indicator as screen readers name it; the stake on the payline follows.
                  QT_TRANSLATE_NOOP("FrmMain", "Payline 8, right column")),

        multiplier("Label1", {528, 24}, 57, FlagPays),
        multiplier("Label2", {536, 72}, 49, TargetPays),
        multiplier("Label3", {536, 120}, 49, BellPays),
        multiplier("Label4", {536, 168}, 49, FirecrackerPays),
        multiplier("Label5", {536, 216}, 49, GlobePays),
        multiplier("Label6", {536, 264}, 49, CherriesPays),
        multiplier("Label10", {536, 304}, 57, TwoCherriesPays),
        multiplier("Label11", {536, 344}, 57, OneCherryPays),
        anyLabel("Label8", {496, 304}),
        anyLabel("Label9", {464, 344}),
        anyLabel("Label14", {496, 344}),

        {.name = "Label7", .kind = Label, .box = {64, 104, 97, 17}, .foreground = Red, .font = LogoFont,
         .align = Centre, .text = "Reelmark"},
        {.name = "Label13", .kind = Label, .box = {64, 128, 97, 17}, .foreground = WindowTextColour,
         .font = SansSmall, .align = Centre,
         //: Under the logo; %1 is the version number.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Version %1"), .showsVersion = true},

        {.name = "lblcredit", .kind = Label, .box = {8, 184, 89, 17}, .foreground = White, .font = SansSmall,
         .align = Centre,
         //: Caption of the counter of the credits the player holds, centred in its 89-px box; the number
         //: stands just after the box, so keep to about 80 px, which leaves a space's width between them.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Total Credits:")},
        {.name = "LblTotCred", .kind = Label, .box = {96, 184, 49, 17}, .foreground = Yellow, .font = SansSmall,
         //: Read by screen readers before the credits counter's value: "Total credits 184".
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Total credits")},
        {.name = "lblbet", .kind = Label, .box = {8, 216, 81, 17}, .foreground = White, .font = SansSmall,
         .align = Centre,
         //: Caption of the counter of the credits staked on the next spin.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Credits Bet:")},
        {.name = "lblcrebet", .kind = Label, .box = {96, 216, 33, 17}, .foreground = Red, .font = SansSmall,
         .text = "0",
         //: Read by screen readers before the stake's value: "Credits bet 32".
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Credits bet")},
        {.name = "Label12", .kind = Label, .box = {16, 280, 57, 17}, .foreground = Peach, .font = SansSmall,
         //: Caption of the counter of spins played, not the button that spins.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Spins:")},
        {.name = "lblcount", .kind = Label, .box = {64, 280, 41, 17}, .foreground = Red, .font = SansSmall,
         .align = Centre,
         //: Read by screen readers before the number of spins played: "Spins 3".
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Spins")},
        {.name = "lblyourwin", .kind = Label, .box = {152, 264, 177, 25}, .foreground = Magenta,
         .font = WinningsCaptionFont,
         //: Caption of what the last spin paid.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Winnings This Hand:"), .visible = false},
        {.name = "lblwinhand", .kind = Label, .box = {336, 264, 49, 25}, .foreground = White, .font = SerifWinnings,
         .align = Centre, .visible = false,
         //: Read by screen readers before what the last spin paid: "Winnings this hand 16".
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Winnings this hand")},

        {.name = "Img1", .kind = PictureBox, .box = {432, 16, 32, 32}, .picture = Picture::Flag,
         //: A symbol, as screen readers name it on the reels and in the pay table: a flag with stars and red and white stripes, waving on a pole.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Flag")},
        {.name = "Picture3", .kind = PictureBox, .box = {464, 16, 32, 32}, .picture = Picture::Flag,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Flag")},
        {.name = "Picture4", .kind = PictureBox, .box = {496, 16, 32, 32}, .picture = Picture::Flag,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Flag")},
        {.name = "Img2", .kind = PictureBox, .box = {432, 64, 32, 32}, .picture = Picture::Target,
         //: A symbol, as screen readers name it on the reels and in the pay table: a bull's-eye target of red and yellow rings.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Target")},
        {.name = "Picture5", .kind = PictureBox, .box = {464, 64, 32, 32}, .picture = Picture::Target,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Target")},
        {.name = "Picture6", .kind = PictureBox, .box = {496, 64, 32, 32}, .picture = Picture::Target,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Target")},
        {.name = "Img6", .kind = PictureBox, .box = {432, 112, 33, 33}, .picture = Picture::Bell,
         //: A symbol, as screen readers name it on the reels and in the pay table: a grey bell with a ring on top.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Bell")},
        {.name = "Picture14", .kind = PictureBox, .box = {464, 112, 33, 33}, .picture = Picture::Bell,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Bell")},
        {.name = "Picture15", .kind = PictureBox, .box = {496, 112, 33, 33}, .picture = Picture::Bell,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Bell")},
        {.name = "Img3", .kind = PictureBox, .box = {432, 160, 32, 32}, .picture = Picture::Firecracker,
         //: A symbol, as screen readers name it on the reels and in the pay table: a red firecracker with a burning fuse, as let off at New Year.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Firecracker")},
        {.name = "Picture7", .kind = PictureBox, .box = {464, 160, 32, 32}, .picture = Picture::Firecracker,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Firecracker")},
        {.name = "Picture8", .kind = PictureBox, .box = {496, 160, 32, 32}, .picture = Picture::Firecracker,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Firecracker")},
        {.name = "Img4", .kind = PictureBox, .box = {432, 208, 32, 32}, .picture = Picture::Globe,
         //: A symbol, as screen readers name it on the reels and in the pay table: the earth, green land on a blue sea.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Globe")},
        {.name = "Picture9", .kind = PictureBox, .box = {464, 208, 32, 32}, .picture = Picture::Globe,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Globe")},
        {.name = "Picture10", .kind = PictureBox, .box = {496, 208, 32, 32}, .picture = Picture::Globe,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Globe")},
        {.name = "Img5", .kind = PictureBox, .box = {432, 256, 27, 31}, .picture = Picture::Cherries,
         //: A symbol, as screen readers name it on the reels and in the pay table: a bunch of red cherries on green stalks.
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},
        {.name = "Picture11", .kind = PictureBox, .box = {464, 256, 27, 31}, .picture = Picture::Cherries,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},
        {.name = "Picture12", .kind = PictureBox, .box = {496, 256, 27, 31}, .picture = Picture::Cherries,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},
        {.name = "Picture1", .kind = PictureBox, .box = {432, 296, 33, 33}, .picture = Picture::Cherries,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},
        {.name = "Picture13", .kind = PictureBox, .box = {464, 296, 27, 31}, .picture = Picture::Cherries,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},
        {.name = "Picture2", .kind = PictureBox, .box = {432, 336, 25, 33}, .picture = Picture::Cherries,
         .accessibleName = QT_TRANSLATE_NOOP("FrmMain", "Cherries")},

        //: Grid cells as screen readers name them; their symbol follows.
        cell("Pic7", 7, QT_TRANSLATE_NOOP("FrmMain", "Cell 7, top left")),
        cell("Pic8", 8, QT_TRANSLATE_NOOP("FrmMain", "Cell 8, top centre")),
        cell("Pic9", 9, QT_TRANSLATE_NOOP("FrmMain", "Cell 9, top right")),
        cell("pic1", 1, QT_TRANSLATE_NOOP("FrmMain", "Cell 1, middle left")),
        cell("Pic2", 2, QT_TRANSLATE_NOOP("FrmMain", "Cell 2, middle centre")),
        cell("Pic3", 3, QT_TRANSLATE_NOOP("FrmMain", "Cell 3, middle right")),
        cell("Pic4", 4, QT_TRANSLATE_NOOP("FrmMain", "Cell 4, bottom left")),
        cell("Pic5", 5, QT_TRANSLATE_NOOP("FrmMain", "Cell 5, bottom centre")),
        cell("Pic6", 6, QT_TRANSLATE_NOOP("FrmMain", "Cell 6, bottom right")),

        {.name = "BtnBet1", .kind = Button, .box = {16, 304, 105, 65}, .font = SerifBet1,
         //: Button: stakes one more credit.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Bet 1")},
        {.name = "BtnBetMax", .kind = Button, .box = {128, 304, 105, 65}, .font = SansMedium,
         //: Button: stakes the highest stake, 32 credits, at once.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Bet Max")},
        {.name = "BtnSpin", .kind = Button, .box = {240, 304, 161, 65}, .font = SerifSpin,
         //: Button (a verb): plays the stake, spinning the grid.
         .text = QT_TRANSLATE_NOOP("FrmMain", "Spin"),
         .enabled = false},
    }));
}();
// clang-format on

// The grid cells by cell number - 1, and the symbols' source boxes by SymbolId - 1.
inline constexpr std::array<std::string_view, CellCount> CellNames = {"pic1", "Pic2", "Pic3", "Pic4", "Pic5",
                                                                      "Pic6", "Pic7", "Pic8", "Pic9"};
inline constexpr std::array<std::string_view, SymbolCount> SymbolSourceNames = {"Img1", "Img2", "Img3",
                                                                                "Img4", "Img5", "Img6"};

// The payline indicators by payline - 1.
inline constexpr std::array<std::string_view, 8> IndicatorNames = {"lbl1", "lbl2", "lbl3", "lbl4",
                                                                   "Lbl5", "lbl6", "lbl7", "lbl8"};

// Handles on elements of the main window, checked when the program compiles.
template <ElementKind Kind>
consteval auto mainElement(std::string_view name)
{
    return elementNamed<MainWindowElements, Kind>(name);
}

template <ElementKind Kind, std::size_t N>
consteval auto mainElements(const std::array<std::string_view, N> &names)
{
    return elementsNamed<MainWindowElements, Kind>(names);
}

// The elements the main window works with after it has built them.
namespace handle {
inline constexpr auto Cells = mainElements<ElementKind::PictureBox>(CellNames);
inline constexpr auto SymbolSources = mainElements<ElementKind::PictureBox>(SymbolSourceNames);
inline constexpr auto Indicators = mainElements<ElementKind::Label>(IndicatorNames);
// The arrows from the diagonals' indicators to the grid.
inline constexpr auto Arrows = mainElements<ElementKind::Image>(std::to_array<std::string_view>({"Image2", "Image3"}));
inline constexpr auto CreditsDisplay = mainElement<ElementKind::Label>("LblTotCred");
inline constexpr auto BetDisplay = mainElement<ElementKind::Label>("lblcrebet");
inline constexpr auto SpinsDisplay = mainElement<ElementKind::Label>("lblcount");
inline constexpr auto WinningsDisplay = mainElement<ElementKind::Label>("lblwinhand");
inline constexpr auto WinningsCaption = mainElement<ElementKind::Label>("lblyourwin");
inline constexpr auto Bet1Button = mainElement<ElementKind::Button>("BtnBet1");
inline constexpr auto BetMaxButton = mainElement<ElementKind::Button>("BtnBetMax");
inline constexpr auto SpinButton = mainElement<ElementKind::Button>("BtnSpin");
// The game's name and version written over the logo.
inline constexpr auto LogoTitle = mainElement<ElementKind::Label>("Label7");
inline constexpr auto LogoVersion = mainElement<ElementKind::Label>("Label13");
} // namespace handle

constexpr Picture pictureOf(SymbolId symbol)
{
    return static_cast<Picture>(symbolNumber(symbol));
}

static_assert(static_cast<int>(Picture::Flag) == symbolNumber(SymbolId::Flag) &&
              static_cast<int>(Picture::Bell) == symbolNumber(SymbolId::Bell));

// Img<n> must hold symbol n, and every cell must sit where the grid puts it.
static_assert([] {
    for (const SymbolId symbol : AllSymbols) {
        const auto source = handle::SymbolSources[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
        if (MainWindowElements[source.index].picture != pictureOf(symbol))
            return false;
    }
    for (std::size_t i = 0; i < handle::Cells.size(); ++i)
        if (MainWindowElements[handle::Cells[i].index].box != cellBox(static_cast<int>(i) + 1))
            return false;
    return true;
}());

} // namespace reelmark
