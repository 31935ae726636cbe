// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/hand/SpinSequence.h"

#include "game/DrawSymbol.h"
#include "game/PayRules.h"
#include "ui/hand/BetSpreadDisplay.h"

#include <array>
#include <utility>

namespace reelmark {

namespace {
// Besides the showings before phase 1's draws and after cell 1 stops, phases 1
// and 2 show the credits display inside every frame's run of pictures, just
// before the pictures of these cells. The value never changes during the
// animation, so a player sees nothing of these showings but their repaints
// within the frame's time; they are kept on purpose, so that the display calls
// of a hand stay the designed sequence that the spin sequence tests check call
// by call.
struct CreditsInsideFrame {
    int phase;
    std::array<int, 2> beforeCells;
};
constexpr std::array<CreditsInsideFrame, 2> CreditsInsideFrames = {{
    {1, {7, 9}},
    {2, {3, 7}},
}};

constexpr bool showsCreditsBefore(int phase, int cell)
{
    for (const auto &entry : CreditsInsideFrames) {
        if (entry.phase == phase)
            return entry.beforeCells[0] == cell || entry.beforeCells[1] == cell;
    }
    return false;
}

std::size_t cellIndex(int cell)
{
    return static_cast<std::size_t>(cell - 1);
}

class PlayingFlag {
public:
    explicit PlayingFlag(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~PlayingFlag() { m_flag = false; }
    PlayingFlag(const PlayingFlag &) = delete;
    PlayingFlag &operator=(const PlayingFlag &) = delete;

private:
    bool &m_flag;
};
} // namespace

SpinSequence::SpinSequence(Collaborators with, std::function<bool()> quitRequested, std::string winSoundPath,
                           SpinPauses pauses)
    : m_with(with)
    , m_quitRequested(std::move(quitRequested))
    , m_winSoundPath(std::move(winSoundPath))
    , m_pauses(pauses)
{
}

void SpinSequence::playHand()
{
    // While the win sound plays the sound device still reads the samples: no
    // new hand, and no new load, before it has finished.
    if (m_playing)
        return;
    const PlayingFlag playing(m_playing);
    // Taken before anything that turns the event loop (the load's message
    // box, the win sound), so that a setting changed meanwhile waits for the
    // next hand.
    const bool stillCells = m_reducedMotion;
    Game &game = m_with.game;
    GameDisplay &display = m_with.display;

    // LoadWave may show a modal message box that needs its OK click, so the
    // player's input is blocked only from its return.
    m_with.winSound.LoadWave(m_winSoundPath);
    m_with.input.block();

    const bool stakeTakenAgain = game.StartSpin();
    display.showSpinCount(game.spinCount());
    setButtons(false, false, false);
    if (stakeTakenAgain)
        showStakeTakenAgain();

    const CellSymbols finals = animate(stillCells);
    const std::int16_t payout = EvaluatePayout(finals, game.lineBets());
    game.FinishSpin(payout);

    if (payout > 0)
        showCredits();
    // The value goes in before the pair is shown, so a hidden display never
    // flashes an old payout.
    display.showWinnings(payout);
    display.setWinningsVisible(true);

    // What the player pressed during the hand goes while every button is
    // still disabled: a screen reader's press, which comes as a call of the
    // accessibility bus rather than as input, is refused by a disabled
    // button, and would be carried out by an enabled one.
    m_with.input.discardBlockedAndUnblock();
    if (payout > 0) {
        m_payoutSounding = payout;
        m_with.winSound.PlayWave();
        m_payoutSounding.reset();
        if (m_quitRequested && m_quitRequested())
            return;
    }

    const ControlAvailability &availability = game.availability;
    setButtons(availability.Spin, availability.Bet1, availability.BetMax);
    display.handEnded(payout);
}

// The bet display is left alone on purpose: it still shows the last hand's
// stake, which is the stake taken again. The credits shown around the spread
// repeat one value, kept like the showings inside the animation's frames.
void SpinSequence::showStakeTakenAgain()
{
    showCredits();
    m_with.clock.sleepUntil(m_with.clock.now() + m_pauses.repeatBet);

    showBetSpread(m_with.display, m_with.game);

    showCredits();
}

// With still cells the animation draws and waits all the same, so the
// random sequence, and with it the result, and the hand's pace stay; only the
// pictures of the moving cells are left out, after one blank in frame 1,
// where their first flashing picture would have come.
CellSymbols SpinSequence::animate(bool stillCells)
{
    CellSymbols finals{};
    CellSymbols flashing{};
    // Frame n ends at start + n pauses, whatever earlier frames cost, so small
    // delays in painting or waking do not add up over the hand.
    const HandClock::TimePoint start = m_with.clock.now();
    int frame = 0;

    for (int phase = 1; phase <= CellCount; ++phase) {
        for (int frameInPhase = 0; frameInPhase < FramesPerPhase; ++frameInPhase) {
            if (phase == 1)
                showCredits();
            for (int cell = phase; cell <= CellCount; ++cell)
                flashing[cellIndex(cell)] = DrawSymbol(m_with.random);

            ++frame;
            m_with.clock.sleepUntil(start + frame * m_pauses.frame);

            for (int cell = phase; cell <= CellCount; ++cell) {
                if (showsCreditsBefore(phase, cell))
                    showCredits();
                if (!stillCells)
                    m_with.display.showSymbol(cell, flashing[cellIndex(cell)]);
                else if (frame == 1)
                    m_with.display.blankCell(cell);
            }
        }

        finals[cellIndex(phase)] = DrawSymbol(m_with.random);
        m_with.display.showSymbol(phase, finals[cellIndex(phase)]);
        m_with.display.cellAtRest(phase, finals[cellIndex(phase)]);
        if (phase == 1)
            showCredits();
    }
    return finals;
}

void SpinSequence::showCredits()
{
    m_with.display.showCredits(m_with.game.credits());
}

void SpinSequence::setButtons(bool spin, bool bet1, bool betMax)
{
    m_with.display.setButton(GameButton::Spin, spin);
    m_with.display.setButton(GameButton::Bet1, bet1);
    m_with.display.setButton(GameButton::BetMax, betMax);
}

} // namespace reelmark
