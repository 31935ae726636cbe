// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow/FrmMain.h"

#include "game/LineBetColour.h"
#include "services/MessageTexts.h"
#include "ui/about/FrmAbout.h"
#include "ui/controls/AccessibleRoles.h"
#include "ui/controls/FocusRingButton.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/NoticeWidget.h"
#include "ui/controls/PictureBox.h"
#include "ui/controls/PipLabel.h"
#include "ui/controls/PixelRatioChange.h"
#include "ui/elements/ElementFactory.h"
#include "ui/elements/FixedPalette.h"
#include "ui/elements/HighContrast.h"
#include "ui/elements/QtColour.h"
#include "ui/hand/AvailabilityDisplay.h"
#include "ui/hand/BetSpreadDisplay.h"
#include "ui/mainwindow/AccessibleTexts.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace reelmark {

namespace {

void setNameIfChanged(QWidget *widget, const QString &name)
{
    // Each change reaches assistive tools as an event: none for a name that stays.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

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

FrmMain::FrmMain(RandomSource &random, WinSound &winSound, MessageSink &messages, HandClock &handClock,
                 std::string winSoundPath, QWidget *parent)
    : QMainWindow(parent)
    , m_random(random)
    , m_winSound(winSound)
    , m_messages(messages)
    , m_artwork(devicePixelRatioF())
    , m_spinSequence(
          {m_game, *this, m_random, m_winSound, handClock, m_inputBlocker}, [this] { return m_quitRequested; },
          std::move(winSoundPath))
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
    takeElements(built);
    m_notice = new NoticeWidget(m_client);
    buildMenus();
    m_contrast = std::make_unique<ContrastSwitch>(m_client, ClientInHighContrast, built, MainHighContrast);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { noteFocus(now); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(MainWindowPlace.x, MainWindowPlace.y);
    m_client->setFocus();

    startUp();
}

FrmMain::~FrmMain()
{
    // QWidget's destructor moves the focus on, when this is no FrmMain any more.
    disconnect(m_focusWatch);
}

void FrmMain::takeElements(const BuiltElements<MainWindowElements> &built)
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i] = built[handle::Cells[i]];
        m_cellPlaces[i] = m_cells[i]->accessibleName();
        m_cells[i]->setAccessibleName(cellName(m_cellPlaces[i], QString()));
    }
    for (std::size_t i = 0; i < m_symbolSources.size(); ++i)
        m_symbolSources[i] = built[handle::SymbolSources[i]];
    for (std::size_t i = 0; i < m_indicators.size(); ++i) {
        m_indicators[i] = qobject_cast<PipLabel *>(built[handle::Indicators[i]]);
        if (m_indicators[i] == nullptr)
            qFatal("the payline indicators are made to count in pips");
        m_paylineNames[i] = m_indicators[i]->accessibleName();
        m_indicators[i]->setAccessibleName(indicatorName(m_paylineNames[i], 0));
    }
    for (auto [display, label] :
         {std::pair{&m_credits, built[handle::CreditsDisplay]}, std::pair{&m_bet, built[handle::BetDisplay]},
          std::pair{&m_spins, built[handle::SpinsDisplay]}, std::pair{&m_winnings, built[handle::WinningsDisplay]}}) {
        *display = {label, label->accessibleName()};
        label->setAccessibleName(displayName(display->caption, label->text()));
    }
    for (std::size_t i = 0; i < m_arrows.size(); ++i)
        m_arrows[i] = built[handle::Arrows[i]];
    m_winningsCaption = built[handle::WinningsCaption];
    m_bet1 = built[handle::Bet1Button];
    m_betMax = built[handle::BetMaxButton];
    m_spin = built[handle::SpinButton];

    connect(m_bet1, &QPushButton::clicked, this, &FrmMain::onBet1Clicked);
    connect(m_betMax, &QPushButton::clicked, this, &FrmMain::onBetMaxClicked);
    connect(m_spin, &QPushButton::clicked, this, &FrmMain::onSpinClicked);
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
        connect(action, &QAction::triggered, this, command.handler);
    }
}

void FrmMain::startUp()
{
    showCredits(m_game.state.TotCred);
    setButton(GameButton::Spin, m_game.availability.Spin);
    setWinningsVisible(false);
}

void FrmMain::setReducedMotion(bool reduced)
{
    m_spinSequence.setReducedMotion(reduced);
}

void FrmMain::onBet1Clicked()
{
    if (!m_game.PlaceBetOne()) {
        setButton(GameButton::Bet1, m_game.availability.Bet1);
        // The message box is read as an alert; no notice besides.
        m_messages.showMessage(message::OutOfMoney, ApplicationTitle, MessageStyle::Plain);
        restoreButtonFocus();
        return;
    }
    showBet(m_game.state.CreBet);
    showBetSpread(*this, m_game);
    showAvailability(*this, m_game.availability);
    restoreButtonFocus();
    m_notice->announce(stakeNotice(m_game.state.CreBet, m_game.state.TotCred));
}

void FrmMain::onBetMaxClicked()
{
    m_game.PlaceBetMax();
    showBet(m_game.state.CreBet);
    showBetSpread(*this, m_game);
    showAvailability(*this, m_game.availability);
    restoreButtonFocus();
    m_notice->announce(stakeNotice(m_game.state.CreBet, m_game.state.TotCred));
}

void FrmMain::onSpinClicked()
{
    m_spinSequence.playHand();
}

void FrmMain::newGame()
{
    // Chosen while a hand's win sound plays, New Game replaces a hand whose
    // result is not yet told: it is told first, with the credits the hand
    // left, in the same notice, and the hand's end tells nothing more. (A
    // screen reader reads a notice's name when it gets to it: of two shown at
    // once, Orca says the second only.)
    QString untoldHand;
    if (const auto payout = m_spinSequence.payoutWhileSounding(); payout && !m_handToldEarly) {
        untoldHand = handResultNotice(*payout, m_game.state.TotCred) + QLatin1Char(' ');
        m_handToldEarly = true;
    }
    m_game.NewGame();
    for (int payline = 1; payline <= PaylineCount; ++payline)
        colourIndicator(payline, 0);
    // During a hand's win sound the buttons stay disabled: the hand's last step
    // sets them from the fresh game once the sound has ended.
    if (!m_spinSequence.isPlaying())
        showAvailability(*this, m_game.availability);
    showSpinCount(m_game.state.SpinCount);
    showCredits(m_game.state.TotCred);
    setWinningsVisible(false);
    showBet(m_game.state.CreBet);
    if (!m_spinSequence.isPlaying())
        restoreButtonFocus();
    m_notice->announce(untoldHand + newGameNotice(m_game.state.TotCred));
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
    if (isPixelRatioChange(*event))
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
    if (!m_about) {
        m_about = new FrmAbout(m_artwork, this);
        m_about->setHighContrast(m_highContrast);
        connect(m_about, &FrmAbout::left, this, &FrmMain::returnFromAbout);
    }
    if (!m_about->isVisible())
        m_focusBeforeAbout = m_lastFocus;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

QWidget *FrmMain::aboutWindow() const
{
    return m_about;
}

void FrmMain::noteFocus(QWidget *now)
{
    // The menu bar takes the focus only while it is worked by keys, and gives it back itself.
    if (now != nullptr && now->window() == this && qobject_cast<QMenuBar *>(now) == nullptr)
        m_lastFocus = now;
}

void FrmMain::returnFromAbout()
{
    if (m_quitRequested)
        return;
    activateWindow();
    QWidget *target = m_focusBeforeAbout;
    m_focusBeforeAbout = nullptr;
    if (target != nullptr && !target->isEnabled())
        target = m_spinSequence.isPlaying() ? nullptr : firstEnabledButton();
    if (target != nullptr)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

FocusRingButton *FrmMain::firstEnabledButton() const
{
    for (FocusRingButton *button : {m_spin, m_bet1, m_betMax})
        if (button->isEnabled())
            return button;
    return nullptr;
}

void FrmMain::restoreButtonFocus()
{
    if (m_focusToRestore == nullptr)
        return;
    FocusRingButton *target = m_focusToRestore->isEnabled() ? m_focusToRestore.data() : firstEnabledButton();
    // With every button disabled (out of money) the focus waits for New Game.
    if (target == nullptr)
        return;
    m_focusToRestore = nullptr;
    // Mostly it never left: the button kept it while disabled.
    if (focusWidget() != target)
        target->setFocus(Qt::OtherFocusReason);
}

void FrmMain::showNumber(const NumberDisplay &display, std::int16_t value)
{
    const QString text = QString::number(value);
    display.label->setText(text);
    // The name carries the value, so a screen reader's review reads both; it
    // changes only with the value, not with every showing of the same one.
    setNameIfChanged(display.label, displayName(display.caption, text));
    display.label->repaint();
}

void FrmMain::showCredits(std::int16_t credits)
{
    showNumber(m_credits, credits);
}

void FrmMain::showBet(std::int16_t bet)
{
    showNumber(m_bet, bet);
}

void FrmMain::showSpinCount(std::int16_t spins)
{
    showNumber(m_spins, spins);
}

void FrmMain::showWinnings(std::int16_t winnings)
{
    showNumber(m_winnings, winnings);
}

void FrmMain::setWinningsVisible(bool visible)
{
    for (QLabel *label : {m_winnings.label, m_winningsCaption}) {
        label->setVisible(visible);
        if (visible)
            label->repaint();
        else
            m_client->repaint(label->geometry());
    }
}

void FrmMain::colourIndicator(int payline, std::int16_t lineBet)
{
    const auto index = static_cast<std::size_t>(payline - 1);
    m_lineBetsShown[index] = lineBet;
    paintIndicator(index);
    setNameIfChanged(m_indicators[index], indicatorName(m_paylineNames[index], lineBet));
    m_indicators[index]->repaint();
}

void FrmMain::paintIndicator(std::size_t index)
{
    PipLabel *indicator = m_indicators[index];
    const std::optional<std::int16_t> lineBet = m_lineBetsShown[index];
    // Until its first stake an indicator has the design's start colour, which
    // for paylines 5 to 8 is the window's white, the colour of a line bet of
    // 1; in high contrast every indicator shows what it means, no stake.
    Rgb colour = MainWindowElements[handle::Indicators[index].index].background;
    if (lineBet || m_highContrast)
        colour = LineBetColour(lineBet.value_or(0));
    QPalette palette = indicator->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    indicator->setPalette(palette);
    indicator->setPips(m_highContrast ? lineBet.value_or(0) : 0);
}

void FrmMain::setHighContrast(bool on)
{
    if (m_spinSequence.isPlaying()) {
        m_lookAfterHand = on;
        return;
    }
    m_lookAfterHand.reset();
    if (on != m_highContrast)
        applyLook(on);
}

void FrmMain::applyLook(bool highContrast)
{
    m_highContrast = highContrast;
    m_contrast->apply(highContrast);
    for (std::size_t i = 0; i < m_arrows.size(); ++i) {
        ImageControl *arrow = m_arrows[i];
        const Picture picture = MainWindowElements[handle::Arrows[i].index].picture;
        arrow->setPicture([this, picture, highContrast](QSize size, qreal ratio) {
            const QPixmap drawn = m_artwork.stretched(picture, size, ratio);
            return highContrast ? inked(drawn, toQColor(highcontrast::Arrow)) : drawn;
        });
        arrow->update();
    }
    for (std::size_t i = 0; i < m_indicators.size(); ++i) {
        paintIndicator(i);
        m_indicators[i]->update();
    }
    if (m_about)
        m_about->setHighContrast(highContrast);
}

void FrmMain::showSymbol(int cell, SymbolId symbol)
{
    PictureBox *box = m_cells[static_cast<std::size_t>(cell - 1)];
    const PictureBox *source = m_symbolSources[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
    box->setPicture(source->picture());
    // Named when it comes to rest (cellAtRest): assistive tools hear the outcome, not each frame.
    box->repaint();
}

void FrmMain::blankCell(int cell)
{
    PictureBox *box = m_cells[static_cast<std::size_t>(cell - 1)];
    box->setPicture(QPixmap());
    // Its name keeps the last symbol until it rests, as in a moving hand.
    box->repaint();
}

void FrmMain::cellAtRest(int cell, SymbolId symbol)
{
    const auto index = static_cast<std::size_t>(cell - 1);
    const PictureBox *source = m_symbolSources[static_cast<std::size_t>(symbolNumber(symbol) - 1)];
    setNameIfChanged(m_cells[index], cellName(m_cellPlaces[index], source->accessibleName()));
}

void FrmMain::handEnded(std::int16_t payout)
{
    if (const auto look = std::exchange(m_lookAfterHand, std::nullopt); look && *look != m_highContrast)
        applyLook(*look);
    restoreButtonFocus();
    if (!std::exchange(m_handToldEarly, false))
        m_notice->announce(handResultNotice(payout, m_game.state.TotCred));
}

void FrmMain::setButton(GameButton button, bool enabled)
{
    FocusRingButton *target = button == GameButton::Bet1 ? m_bet1 : button == GameButton::BetMax ? m_betMax : m_spin;
    // The focused button keeps the focus while disabled; restoreButtonFocus
    // moves it on if the button is still disabled when the operation ends.
    if (!enabled && focusWidget() == target && m_focusToRestore == nullptr)
        m_focusToRestore = target;
    target->setEnabledKeepingFocus(enabled);
    target->repaint();
}

} // namespace reelmark
