// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeRandom.h"

#include "game/DrawSymbol.h"
#include "game/Grid.h"
#include "sound/WinSound.h"
#include "ui/hand/GameDisplay.h"
#include "ui/hand/HandClock.h"
#include "ui/hand/InputBlocker.h"

#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace reelmark::test {

// One thing that happened during a hand, in the order it happened. The
// meaning of a and b depends on the kind (cell and symbol number, payline and
// colour, button and state, draw index, deadline in microseconds).
struct Event {
    enum class Kind {
        Draw,
        Pause,
        Credits,
        Bet,
        SpinCount,
        Winnings,
        WinningsVisible,
        Indicator,
        Symbol,
        Button,
        Load,
        Play,
        Stop,
        Block,
        Unblock,
    };
    Kind kind;
    long long a = 0;
    long long b = 0;
};

QString describe(const Event &event);
QString describe(const std::vector<Event> &events);

using Log = std::vector<Event>;

std::vector<Event> eventsOf(const Log &log, Event::Kind kind);
long long countOf(const Log &log, Event::Kind kind);
// Index of the first event of that kind at or after from; log.size() when none.
std::size_t indexOf(const Log &log, Event::Kind kind, std::size_t from = 0);

// The main window's displays as plain state, every operation logged.
class RecordingDisplay final : public GameDisplay {
public:
    explicit RecordingDisplay(Log &log)
        : m_log(log)
    {
    }

    void showCredits(std::int16_t credits) override;
    void showBet(std::int16_t bet) override;
    void showSpinCount(std::int16_t spins) override;
    void showWinnings(std::int16_t winnings) override;
    void setWinningsVisible(bool visible) override;
    void colourIndicator(int payline, std::int16_t lineBet) override;
    void showSymbol(int cell, SymbolId symbol) override;
    void setButton(GameButton button, bool enabled) override;
    void cellAtRest(int cell, SymbolId symbol) override;
    void handEnded(std::int16_t payout) override;

    // The two calls that tell assistive tools of a hand's outcome, kept out
    // of the log so that its order of painted changes stays as it was; each
    // notes how long the log was when it came.
    struct Mark {
        std::size_t logSize;
        long long a;
        long long b;
    };
    std::vector<Mark> cellsAtRest; // cell, symbol number
    std::vector<Mark> handEnds;    // payout, credits shown then

    std::array<int, CellCount> cells{}; // symbol number per cell, 0 while empty
    std::int16_t credits = 200;
    std::int16_t winnings = 0;
    bool winningsVisible = false;
    std::map<GameButton, bool> buttons = {
        {GameButton::Bet1, true}, {GameButton::BetMax, true}, {GameButton::Spin, false}};
    // Called after every picture change, with the display as it then is.
    std::function<void(int cell)> onSymbol;

private:
    Log &m_log;
};

// For a ScriptedRandom: logs each draw with the symbol its value makes.
ScriptedRandom::DrawObserver logDraws(Log &log);

class FakeWinSound final : public WinSound {
public:
    explicit FakeWinSound(Log &log)
        : m_log(log)
    {
    }
    bool LoadWave(std::string FileName) override;
    void PlayWave() override;
    void stopPlayback() override;

    bool loadSucceeds = true;
    std::vector<std::string> loadedPaths;
    // Runs while the sound "plays": what the player does meanwhile.
    std::function<void()> duringPlay;

private:
    Log &m_log;
};

// Time that moves only when someone sleeps: a sleep ends at its deadline (or
// at once when that has passed) plus oversleep, as a busy machine wakes late.
class FakeClock final : public HandClock {
public:
    explicit FakeClock(Log &log)
        : m_log(log)
    {
    }
    TimePoint now() override { return current; }
    void sleepUntil(TimePoint deadline) override;

    static constexpr TimePoint Epoch = TimePoint{std::chrono::hours(1)};
    TimePoint current = Epoch;
    std::chrono::steady_clock::duration oversleep{0};
    std::vector<TimePoint> deadlines;
    std::function<void(int sleep)> duringSleep;

    static long long sinceEpochUs(TimePoint t);

private:
    Log &m_log;
};

class FakeInputBlocker final : public InputBlocker {
public:
    explicit FakeInputBlocker(Log &log)
        : m_log(log)
    {
    }
    void block() override;
    void discardBlockedAndUnblock() override;

    bool blocking = false;

private:
    Log &m_log;
};

} // namespace reelmark::test
