// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/FrmMain.h"

#include "game/LineBetColour.h"
#include "ui/hand/BetSpreadDisplay.h"
#include "ui/elements/ElementFactory.h"
#include "ui/elements/FixedPalette.h"
#include "ui/about/FrmAbout.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/controls/PictureBox.h"
#include "ui/elements/QtColour.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <utility>

namespace reelmark {

namespace {

QString stakeDescription(Rgb colour)
{
    for (std::int16_t lineBet = 0; lineBet <= MaxLineBet; ++lineBet)
        if (LineBetColour(lineBet) == colour)
            return lineBet == 0 ? QStringLiteral("no stake")
                                : QStringLiteral("%1 credit%2 staked").arg(lineBet).arg(lineBet == 1 ? "" : "s");
    return QStringLiteral("no stake");
}

HandClock &steadyHandClock()
{
    static SteadyHandClock clock;
    return clock;
}

} // namespace

FrmMain::FrmMain(RandomSource &random, WinSound &winSound, MessageSink &messages, QWidget *parent)
    : FrmMain(random, winSound, messages, steadyHandClock(), std::string(), parent)
{
}

FrmMain::FrmMain(RandomSource &random, WinSound &winSound, MessageSink &messages, HandClock &handClock,
                 std::string winSoundPath, QWidget *parent)
    : QMainWindow(parent)
    , m_random(random)
    , m_winSound(winSound)
    , m_messages(messages)
    , m_artwork(devicePixelRatioF())
    , m_spinSequence({m_game, *this, m_random, m_winSound, handClock, m_inputBlocker},
                     [this] { return m_quitRequested; }, std::move(winSoundPath))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(toQString(MainCaption));
    setWindowIcon(m_artwork.targetIcon());
    // A title bar to move the window by, but no way to resize or maximise it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setPalette(fixedPalette());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(MainClientWidth, MainClientHeight);
    QPalette clientPalette = m_client->palette();
    clientPalette.setColor(QPalette::Window, toQColor(MainBackgroundColour));
    m_client->setPalette(clientPalette);
    m_client->setAutoFillBackground(true);
    // Holds the focus at start so that no button has it.
    m_client->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(m_client);

    buildElements(m_client);
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(MainWindowPlace.x, MainWindowPlace.y);
    m_client->setFocus();

    startUp();
}

FrmMain::~FrmMain() = default;

void FrmMain::buildElements(QWidget *client)
{
    for (const ElementRecord &e : MainWindowElements)
        createElement(e, m_artwork, client);

    const auto label = [client](std::string_view name) { return client->findChild<QLabel *>(toQString(name)); };
    const auto button = [client](std::string_view name) {
        return client->findChild<QPushButton *>(toQString(name));
    };
    for (std::size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] = client->findChild<PictureBox *>(toQString(CellNames[i]));
    for (std::size_t i = 0; i < m_symbolSources.size(); ++i)
        m_symbolSources[i] = client->findChild<PictureBox *>(toQString(SymbolSourceNames[i]));
    for (std::size_t i = 0; i < m_indicators.size(); ++i) {
        m_indicators[i] = label(IndicatorNames[i]);
        m_indicators[i]->setAccessibleDescription(QStringLiteral("no stake"));
    }
    m_credits = label("LblTotCred");
    m_bet = label("lblcrebet");
    m_spins = label("lblcount");
    m_winnings = label("lblwinhand");
    m_winningsCaption = label("lblyourwin");
    m_bet1 = button("BtnBet1");
    m_betMax = button("BtnBetMax");
    m_spin = button("BtnSpin");

    connect(m_bet1, &QPushButton::clicked, this, &FrmMain::onBet1Clicked);
    connect(m_betMax, &QPushButton::clicked, this, &FrmMain::onBetMaxClicked);
    connect(m_spin, &QPushButton::clicked, this, &FrmMain::onSpinClicked);
}

void FrmMain::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The menus belong to this window, also on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    QMenu *menu = nullptr;
    for (const MenuItemSpec &item : MainMenuItems) {
        if (menu == nullptr || menu->objectName() != toQString(item.menuName)) {
            menu = bar->addMenu(toQString(item.menuCaption));
            menu->setObjectName(toQString(item.menuName));
        }
        QAction *action = menu->addAction(toQString(item.caption));
        action->setObjectName(toQString(item.name));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(toQString(item.shortcut)));
    }
    connect(findChild<QAction *>(QStringLiteral("MnuGame")), &QAction::triggered, this, &FrmMain::newGame);
    connect(findChild<QAction *>(QStringLiteral("MnuQuit")), &QAction::triggered, this, &FrmMain::quit);
    connect(findChild<QAction *>(QStringLiteral("MnuAbout")), &QAction::triggered, this, &FrmMain::showAbout);
}

void FrmMain::startUp()
{
    showCredits(m_game.state.TotCred);
    setButton(GameButton::Spin, m_game.availability.Spin);
    setWinningsVisible(false);
}

void FrmMain::onBet1Clicked()
{
    if (!m_game.PlaceBetOne()) {
        setButton(GameButton::Bet1, m_game.availability.Bet1);
        m_messages.showMessage("You Are Out Of Money", ApplicationTitle, MessageStyle::Plain);
        return;
    }
    showBet(m_game.state.CreBet);
    showBetSpread(*this, m_game);
    setButtonsFromAvailability();
}

void FrmMain::onBetMaxClicked()
{
    m_game.PlaceBetMax();
    showBet(m_game.state.CreBet);
    showBetSpread(*this, m_game);
    setButtonsFromAvailability();
}

void FrmMain::onSpinClicked()
{
    m_spinSequence.playHand();
}

void FrmMain::newGame()
{
    m_game.NewGame();
    for (int payline = 1; payline <= PaylineCount; ++payline)
        colourIndicator(payline, NoLineBetColour);
    // During a hand's win sound the buttons stay disabled: the hand's last step
    // sets them from the fresh game once the sound has ended.
    if (!m_spinSequence.isPlaying()) {
        setButton(GameButton::Spin, m_game.availability.Spin);
        setButton(GameButton::Bet1, m_game.availability.Bet1);
        setButton(GameButton::BetMax, m_game.availability.BetMax);
    }
    showSpinCount(m_game.state.SpinCount);
    showCredits(m_game.state.TotCred);
    setWinningsVisible(false);
    showBet(m_game.state.CreBet);
}

void FrmMain::quit()
{
    m_quitRequested = true;
    m_winSound.stopPlayback();
    if (m_about)
        m_about->close();
    hide();
    QCoreApplication::exit(0);
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    if (!m_quitRequested)
        quit();
    event->accept();
}

bool FrmMain::event(QEvent *event)
{
    if (event->type() == QEvent::ScreenChangeInternal)
        drawSymbolsAtTheScreensRatio();
    return QMainWindow::event(event);
}

void FrmMain::drawSymbolsAtTheScreensRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, m_artwork.devicePixelRatio()))
        return;
    // Every box that shows a symbol shares the artwork's pixmap: it is known by that pixmap's key.
    std::array<qint64, SymbolCount> oldKeys{};
    for (const SymbolId symbol : AllSymbols)
        oldKeys[static_cast<std::size_t>(symbolNumber(symbol) - 1)] = m_artwork.symbol(symbol).cacheKey();
    m_artwork.setDevicePixelRatio(ratio);
    for (PictureBox *box : m_client->findChildren<PictureBox *>()) {
        for (const SymbolId symbol : AllSymbols) {
            if (box->picture().cacheKey() == oldKeys[static_cast<std::size_t>(symbolNumber(symbol) - 1)]) {
                box->setPicture(m_artwork.symbol(symbol));
                box->update();
                break;
            }
        }
    }
}

void FrmMain::showAbout()
{
    // One About window at most: a hidden one is shown again where it was left;
    // after its close box a new one opens at its first place.
    if (!m_about)
        m_about = new FrmAbout(m_artwork, this);
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

QWidget *FrmMain::aboutWindow() const { return m_about; }

void FrmMain::setButtonsFromAvailability()
{
    setButton(GameButton::Bet1, m_game.availability.Bet1);
    setButton(GameButton::BetMax, m_game.availability.BetMax);
    setButton(GameButton::Spin, m_game.availability.Spin);
}

void FrmMain::showNumber(QLabel *display, std::int16_t value)
{
    const QString text = QString::number(value);
    display->setText(text);
    // The accessible name says which display it is; the description carries its value.
    display->setAccessibleDescription(text);
    display->repaint();
}

void FrmMain::showCredits(std::int16_t credits) { showNumber(m_credits, credits); }

void FrmMain::showBet(std::int16_t bet) { showNumber(m_bet, bet); }

void FrmMain::showSpinCount(std::int16_t spins) { showNumber(m_spins, spins); }

void FrmMain::showWinnings(std::int16_t winnings) { showNumber(m_winnings, winnings); }

void FrmMain::setWinningsVisible(bool visible)
{
    for (QLabel *label : {m_winnings, m_winningsCaption}) {
        label->setVisible(visible);
        if (visible)
            label->repaint();
        else
            m_client->repaint(label->geometry());
    }
}

void FrmMain::colourIndicator(int payline, Rgb colour)
{
    QLabel *indicator = m_indicators[static_cast<std::size_t>(payline - 1)];
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    indicator->setPalette(palette);
    indicator->setAccessibleDescription(stakeDescription(colour));
    indicator->repaint();
}

void FrmMain::showSymbol(int cell, SymbolId symbol)
{
    PictureBox *box = m_cells[static_cast<std::size_t>(cell - 1)];
    const PictureBox *source = m_symbolSources[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
    box->setPicture(source->picture());
    box->setAccessibleDescription(source->accessibleName());
    box->repaint();
}

void FrmMain::setButton(GameButton button, bool enabled)
{
    QPushButton *target = button == GameButton::Bet1 ? m_bet1 : button == GameButton::BetMax ? m_betMax : m_spin;
    target->setEnabled(enabled);
    target->repaint();
}

} // namespace reelmark
