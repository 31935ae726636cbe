// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/about/FrmAbout.h"

#include "config/BuildConfig.h"
#include "ui/about/AboutWindowLayout.h"
#include "ui/controls/FocusRingButton.h"
#include "ui/elements/ElementFactory.h"
#include "ui/elements/FixedPalette.h"
#include "ui/elements/HighContrast.h"
#include "ui/elements/QtColour.h"
#include "ui/platform/QtInputBlocker.h"

#include <QHideEvent>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace reelmark {

namespace {
// The white window turns black, its black and blue texts white and yellow.
constexpr HighContrastColours AboutWindowInHighContrast{.fill = highcontrast::Background};
constexpr auto AboutHighContrast = std::to_array<HighContrastLabel<AboutWindowElements>>({
    {handle::AboutTitle, {.text = highcontrast::Heading}},
    {handle::AboutCredit, {.text = highcontrast::Text}},
});
} // namespace

FrmAbout::FrmAbout(const Artwork &artwork, QWidget *mainWindow, const QtInputBlocker &hand)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_mainWindow(mainWindow)
    , m_hand(hand)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(translated(AboutTextContext, AboutCaption).arg(QString::fromLatin1(Version)));
    // No icon of its own: a blank one, so it does not take the main window's.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    setFixedSize(AboutClientWidth, AboutClientHeight);
    QPalette palette = fixedPalette();
    palette.setColor(QPalette::Window, toQColor(AboutBackgroundColour));
    setPalette(palette);
    setAutoFillBackground(true);

    const BuiltElements<AboutWindowElements> built(artwork, AboutTextContext, this);
    m_return = built[handle::ReturnButton];
    // The button is the only element that takes the focus, so it holds it while the window is active.
    setFocusProxy(m_return);
    // An assistive tool's press of the button is a call of the accessibility
    // bus, not input, and the button stays enabled through a hand: one made
    // while the grid moves reaches it as the hand hands its thread back, and
    // the button clicks a moment later, when nothing blocks any more. Its press
    // comes at once, still inside the hand: the click it starts is dropped.
    connect(m_return, &QPushButton::pressed, this, [this] { m_pressedInHand = m_hand.isBlocking(); });
    connect(m_return, &QPushButton::clicked, this, [this] {
        if (!std::exchange(m_pressedInHand, false))
            gotoMainWindow();
    });

    move(AboutWindowPlace.x, AboutWindowPlace.y);
    m_contrast = std::make_unique<ContrastSwitch>(this, AboutWindowInHighContrast, built, AboutHighContrast);
}

FrmAbout::~FrmAbout() = default;

void FrmAbout::setHighContrast(bool on)
{
    m_contrast->apply(on);
}

void FrmAbout::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the desktop (another workspace), not from the player leaving.
    if (!event->spontaneous())
        emit left();
}

void FrmAbout::gotoMainWindow()
{
    hide();
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

} // namespace reelmark
