// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/FrmMain.h"

#include "services/MessageTexts.h"
#include "ui/about/FrmAbout.h"
#include "ui/controls/AccessibleRoles.h"
#include "ui/controls/FocusRingButton.h"
#include "ui/controls/PixelRatioChange.h"
#include "ui/elements/ElementFactory.h"
#include "ui/elements/FixedPalette.h"
#include "ui/elements/QtColour.h"
#include "ui/hand/AvailabilityDisplay.h"
#include "ui/hand/BetSpreadDisplay.h"
#include "ui/hand/SpinSequence.h"
#include "ui/mainwindow/ButtonFocus.h"
#include "ui/mainwindow/GameNotices.h"
#include "ui/mainwindow/MainWindowDisplay.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/MainWindowLook.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace reelmark {

namespace {

// A command of the menu bar: the menu it stands in, its item, and the handler
// it runs. Captions in English, marked for the translations' FrmMain context.
struct MenuCommand {
    std::string_view menuName{};
    std::string_view menuCaption{};
    std::string_view name{};
    std::string_view caption{};
    std::string_view shortcut{}; // empty: none
    void (FrmMain::*handler)() = nullptr;
};

} // namespace

FrmMain::FrmMain(RandomSource &random, WinSound &winSound, MessageSink &messages, HandClock &handClock,
                 std::string winSoundPath, QWidget *parent)
    : QMainWindow(parent)
    , m_random(random)
    , m_winSound(winSound)
    , m_messages(messages)
    , m_artwork(devicePixelRatioF())
{
    // The roles are looked up when a control is first read, so they must be known before.
    installAccessibleRoles();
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

    const BuiltElements<MainWindowElements> built(m_artwork, MainTextContext, m_client);
    m_focus = std::make_unique<ButtonFocus>(*this, built[handle::SpinButton], built[handle::Bet1Button],
                                            built[handle::BetMaxButton]);
    m_display = std::make_unique<MainWindowDisplay>(built, *m_client, *m_focus,
                                                    [this](std::int16_t payout) { handEnded(payout); });
    connect(built[handle::Bet1Button], &QPushButton::clicked, this, &FrmMain::onBet1Clicked);
    connect(built[handle::BetMaxButton], &QPushButton::clicked, this, &FrmMain::onBetMaxClicked);
    connect(built[handle::SpinButton], &QPushButton::clicked, this, &FrmMain::onSpinClicked);
    m_notices = std::make_unique<GameNotices>(m_client);
    buildMenus();
    m_spinSequence = std::make_unique<SpinSequence>(
        SpinSequence::Collaborators{m_game, *m_display, m_random, m_winSound, handClock, m_inputBlocker},
        [this] { return m_quitRequested; }, std::move(winSoundPath));
    m_look = std::make_unique<MainWindowLook>(*m_client, built, m_artwork, m_display->indicators(), *m_spinSequence);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(MainWindowPlace.x, MainWindowPlace.y);
    m_client->setFocus();

    startUp();
}

FrmMain::~FrmMain() = default;

GameDisplay &FrmMain::display()
{
    return *m_display;
}

void FrmMain::buildMenus()
{
    // The menu bar, menu by menu in the order shown. A new command is a row
    // here and the handler it names.
    // clang-format off
    static constexpr auto MenuCommands = std::to_array<MenuCommand>({
        //: Menu title
        {.menuName = "mNUFILE", .menuCaption = QT_TRANSLATE_NOOP("FrmMain", "File"), .name = "MnuGame",
         //: Menu item: starts again with 200 credits.
         .caption = QT_TRANSLATE_NOOP("FrmMain", "New Game"), .shortcut = "Ctrl+N", .handler = &FrmMain::newGame},
        {.menuName = "mNUFILE", .menuCaption = QT_TRANSLATE_NOOP("FrmMain", "File"), .name = "MnuQuit",
         //: Menu item: ends the program.
         .caption = QT_TRANSLATE_NOOP("FrmMain", "Quit"), .shortcut = "Ctrl+Q", .handler = &FrmMain::quit},
        //: Menu title
        {.menuName = "MnuHelp", .menuCaption = QT_TRANSLATE_NOOP("FrmMain", "Help"), .name = "MnuAbout",
         //: Menu item: opens the About window.
         .caption = QT_TRANSLATE_NOOP("FrmMain", "About Reelmark"), .handler = &FrmMain::showAbout},
    });
    // clang-format on
    static_assert(std::ranges::none_of(MenuCommands, [](const MenuCommand &c) { return c.handler == nullptr; }),
                  "every menu command needs a handler");
    QMenuBar *bar = menuBar();
    // The menus belong to this window, also on desktops with a global menu bar.
    bar->setNativeMenuBar(false);
    QMenu *menu = nullptr;
    for (const MenuCommand &command : MenuCommands) {
        if (menu == nullptr || menu->objectName() != toQString(command.menuName)) {
            menu = bar->addMenu(translated(MainTextContext, command.menuCaption));
            menu->setObjectName(toQString(command.menuName));
        }
        QAction *action = menu->addAction(translated(MainTextContext, command.caption));
        action->setObjectName(toQString(command.name));
        if (!command.shortcut.empty())
            action->setShortcut(QKeySequence(toQString(command.shortcut)));
        // An assistive tool's activate of a menu item is a call of the
        // accessibility bus, not input: the input blocker lets it through,
        // and the item stays enabled, so one made while the grid moves comes
        // when the hand hands its thread back. It is dropped there, as a
        // click on the menu is; in the win sound's wait the blocker is off.
        connect(action, &QAction::triggered, this, [this, handler = command.handler] {
            if (!m_inputBlocker.isBlocking())
                (this->*handler)();
        });
    }
}

void FrmMain::startUp()
{
    m_display->showCredits(m_game.state.TotCred);
    m_display->setButton(GameButton::Spin, m_game.availability.Spin);
    m_display->setWinningsVisible(false);
}

void FrmMain::onBet1Clicked()
{
    if (!m_game.PlaceBetOne()) {
        m_display->setButton(GameButton::Bet1, m_game.availability.Bet1);
        // The message box is read as an alert; no notice besides.
        m_messages.showMessage(message::OutOfMoney, ApplicationTitle, MessageStyle::Plain);
        m_focus->restore();
        return;
    }
    m_display->showBet(m_game.state.CreBet);
    showBetSpread(*m_display, m_game);
    showAvailability(*m_display, m_game.availability);
    m_focus->restore();
    m_notices->stakePlaced(m_game.state.CreBet, m_game.state.TotCred);
}

void FrmMain::onBetMaxClicked()
{
    m_game.PlaceBetMax();
    m_display->showBet(m_game.state.CreBet);
    showBetSpread(*m_display, m_game);
    showAvailability(*m_display, m_game.availability);
    m_focus->restore();
    m_notices->stakePlaced(m_game.state.CreBet, m_game.state.TotCred);
}

void FrmMain::onSpinClicked()
{
    m_spinSequence->playHand();
}

void FrmMain::newGame()
{
    // Chosen while a hand's win sound plays, New Game replaces a hand whose
    // result is not yet told: its notice tells that first.
    const std::optional<std::int16_t> soundingPayout = m_spinSequence->payoutWhileSounding();
    const std::int16_t creditsLeftByHand = m_game.state.TotCred;
    m_game.NewGame();
    for (int payline = 1; payline <= PaylineCount; ++payline)
        m_display->colourIndicator(payline, 0);
    // During a hand's win sound the buttons stay disabled: the hand's last step
    // sets them from the fresh game once the sound has ended.
    if (!m_spinSequence->isPlaying())
        showAvailability(*m_display, m_game.availability);
    m_display->showSpinCount(m_game.state.SpinCount);
    m_display->showCredits(m_game.state.TotCred);
    m_display->setWinningsVisible(false);
    m_display->showBet(m_game.state.CreBet);
    if (!m_spinSequence->isPlaying())
        m_focus->restore();
    m_notices->newGame(soundingPayout, creditsLeftByHand, m_game.state.TotCred);
}

void FrmMain::handEnded(std::int16_t payout)
{
    m_look->handEnded();
    m_focus->restore();
    m_notices->handEnded(payout, m_game.state.TotCred);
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
    // The window takes events while it is built, before it has a look.
    if (m_look && isPixelRatioChange(*event))
        m_look->followPixelRatio(devicePixelRatioF());
    return QMainWindow::event(event);
}

void FrmMain::showAbout()
{
    // One About window at most: a hidden one is shown again where it was left;
    // after its close box a new one opens at its first place.
    if (!m_about) {
        m_about = new FrmAbout(m_artwork, this, m_inputBlocker);
        m_look->follow(m_about);
        connect(m_about, &FrmAbout::left, this, &FrmMain::returnFromAbout);
    }
    if (!m_about->isVisible())
        m_focus->otherWindowShown();
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

QWidget *FrmMain::aboutWindow() const
{
    return m_about;
}

void FrmMain::returnFromAbout()
{
    if (m_quitRequested)
        return;
    m_focus->otherWindowLeft(m_spinSequence->isPlaying());
}

} // namespace reelmark
