// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/MainWindowLook.h"

#include "ui/about/FrmAbout.h"
#include "ui/art/Artwork.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/PictureBox.h"
#include "ui/elements/QtColour.h"
#include "ui/hand/SpinSequence.h"
#include "ui/mainwindow/PaylineIndicators.h"

#include <QPainter>
#include <QWidget>

#include <utility>

namespace reelmark {

namespace {

// What the high-contrast look recolours besides the indicators and the arrows:
// the blue client area turns black, and the logo's two labels get a black fill
// of their own, since no text colour keeps 4.5:1 against every stripe of the
// flag beneath them.
constexpr HighContrastColours ClientInHighContrast{.fill = highcontrast::Background};
constexpr auto MainHighContrast = std::to_array<HighContrastLabel<MainWindowElements>>({
    {handle::LogoTitle, {.fill = highcontrast::Background}},
    {handle::LogoVersion, {.text = highcontrast::Text, .fill = highcontrast::Background}},
});

// A picture in one colour wherever it is not transparent.
QPixmap inked(QPixmap picture, const QColor &ink)
{
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(0, 0), picture.size()), ink);
    return picture;
}

} // namespace

MainWindowLook::MainWindowLook(QWidget &client, const BuiltElements<MainWindowElements> &built, Artwork &artwork,
                               PaylineIndicators &indicators, SpinSequence &hand)
    : m_client(client)
    , m_artwork(artwork)
    , m_indicators(indicators)
    , m_hand(hand)
    , m_contrast(&client, ClientInHighContrast, built, MainHighContrast)
{
    for (std::size_t i = 0; i < m_arrows.size(); ++i)
        m_arrows[i] = built[handle::Arrows[i]];
}

void MainWindowLook::setHighContrast(bool on)
{
    if (m_hand.isPlaying()) {
        m_lookAfterHand = on;
        return;
    }
    m_lookAfterHand.reset();
    if (on != m_highContrast)
        apply(on);
}

void MainWindowLook::setReducedMotion(bool reduced)
{
    m_hand.setReducedMotion(reduced);
}

void MainWindowLook::follow(FrmAbout *about)
{
    m_about = about;
    about->setHighContrast(m_highContrast);
}

void MainWindowLook::handEnded()
{
    if (const auto look = std::exchange(m_lookAfterHand, std::nullopt); look && *look != m_highContrast)
        apply(*look);
}

void MainWindowLook::apply(bool highContrast)
{
    m_highContrast = highContrast;
    m_contrast.apply(highContrast);
    for (std::size_t i = 0; i < m_arrows.size(); ++i) {
        const Picture picture = MainWindowElements[handle::Arrows[i].index].picture;
        m_arrows[i]->setPicture([&artwork = m_artwork, picture, highContrast](QSize size, qreal ratio) {
            const QPixmap drawn = artwork.stretched(picture, size, ratio);
            return highContrast ? inked(drawn, toQColor(highcontrast::Arrow)) : drawn;
        });
        m_arrows[i]->update();
    }
    m_indicators.setHighContrast(highContrast);
    if (m_about)
        m_about->setHighContrast(highContrast);
}

void MainWindowLook::followPixelRatio(qreal ratio)
{
    if (qFuzzyCompare(ratio, m_artwork.devicePixelRatio()))
        return;
    // Every box that shows a symbol shares the artwork's pixmap: it is known by that pixmap's key.
    std::array<qint64, SymbolCount> oldKeys{};
    for (const SymbolId symbol : AllSymbols)
        oldKeys[static_cast<std::size_t>(symbolNumber(symbol) - 1)] = m_artwork.symbol(symbol).cacheKey();
    m_artwork.setDevicePixelRatio(ratio);
    for (PictureBox *box : m_client.findChildren<PictureBox *>()) {
        for (const SymbolId symbol : AllSymbols) {
            if (box->picture().cacheKey() == oldKeys[static_cast<std::size_t>(symbolNumber(symbol) - 1)]) {
                box->setPicture(m_artwork.symbol(symbol));
                box->update();
                break;
            }
        }
    }
}

} // namespace reelmark
