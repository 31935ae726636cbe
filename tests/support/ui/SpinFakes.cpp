// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinFakes.h"

#include "game/LineBetColour.h"

#include <QStringList>

#include <algorithm>

namespace reelmark::test {

namespace {
const char *kindName(Event::Kind kind)
{
    switch (kind) {
    case Event::Kind::Draw: return "draw";
    case Event::Kind::Pause: return "pause";
    case Event::Kind::Credits: return "credits";
    case Event::Kind::Bet: return "bet";
    case Event::Kind::SpinCount: return "spins";
    case Event::Kind::Winnings: return "winnings";
    case Event::Kind::WinningsVisible: return "winnings-visible";
    case Event::Kind::Indicator: return "indicator";
    case Event::Kind::Symbol: return "symbol";
    case Event::Kind::Button: return "button";
    case Event::Kind::Load: return "load";
    case Event::Kind::Play: return "play";
    case Event::Kind::Stop: return "stop";
    case Event::Kind::Block: return "block";
    case Event::Kind::Unblock: return "unblock";
    }
    return "?";
}
} // namespace

QString describe(const Event &event)
{
    return QStringLiteral("%1(%2,%3)").arg(QLatin1String(kindName(event.kind))).arg(event.a).arg(event.b);
}

QString describe(const std::vector<Event> &events)
{
    QStringList parts;
    for (const Event &event : events)
        parts << describe(event);
    return parts.join(QLatin1Char(' '));
}

std::vector<Event> eventsOf(const Log &log, Event::Kind kind)
{
    std::vector<Event> found;
    std::copy_if(log.begin(), log.end(), std::back_inserter(found), [kind](const Event &e) { return e.kind == kind; });
    return found;
}

long long countOf(const Log &log, Event::Kind kind)
{
    return std::count_if(log.begin(), log.end(), [kind](const Event &e) { return e.kind == kind; });
}

std::size_t indexOf(const Log &log, Event::Kind kind, std::size_t from)
{
    for (std::size_t i = from; i < log.size(); ++i) {
        if (log[i].kind == kind)
            return i;
    }
    return log.size();
}

void RecordingDisplay::showCredits(std::int16_t value)
{
    credits = value;
    m_log.push_back({Event::Kind::Credits, value});
}

void RecordingDisplay::showBet(std::int16_t bet)
{
    m_log.push_back({Event::Kind::Bet, bet});
}

void RecordingDisplay::showSpinCount(std::int16_t spins)
{
    m_log.push_back({Event::Kind::SpinCount, spins});
}

void RecordingDisplay::showWinnings(std::int16_t value)
{
    winnings = value;
    m_log.push_back({Event::Kind::Winnings, value});
}

void RecordingDisplay::setWinningsVisible(bool visible)
{
    winningsVisible = visible;
    m_log.push_back({Event::Kind::WinningsVisible, visible ? 1 : 0});
}

void RecordingDisplay::colourIndicator(int payline, std::int16_t lineBet)
{
    m_log.push_back({Event::Kind::Indicator, payline, LineBetColour(lineBet).hex()});
}

void RecordingDisplay::showSymbol(int cell, SymbolId symbol)
{
    cells.at(static_cast<std::size_t>(cell - 1)) = symbolNumber(symbol);
    m_log.push_back({Event::Kind::Symbol, cell, symbolNumber(symbol)});
    if (onSymbol)
        onSymbol(cell);
}

void RecordingDisplay::setButton(GameButton button, bool enabled)
{
    buttons[button] = enabled;
    m_log.push_back({Event::Kind::Button, static_cast<int>(button), enabled ? 1 : 0});
}

void RecordingDisplay::cellAtRest(int cell, SymbolId symbol)
{
    cellsAtRest.push_back({m_log.size(), cell, symbolNumber(symbol)});
}

void RecordingDisplay::handEnded(std::int16_t payout)
{
    handEnds.push_back({m_log.size(), payout, credits});
}

ScriptedRandom::DrawObserver logDraws(Log &log)
{
    return [&log](int draw, double value) {
        log.push_back({Event::Kind::Draw, draw, symbolNumber(symbolForValue(value))});
    };
}

bool FakeWinSound::LoadWave(std::string FileName)
{
    loadedPaths.push_back(FileName);
    m_log.push_back({Event::Kind::Load, loadSucceeds ? 1 : 0});
    return loadSucceeds;
}

void FakeWinSound::PlayWave()
{
    m_log.push_back({Event::Kind::Play});
    if (duringPlay)
        duringPlay();
}

void FakeWinSound::stopPlayback()
{
    m_log.push_back({Event::Kind::Stop});
}

void FakeClock::sleepUntil(TimePoint deadline)
{
    deadlines.push_back(deadline);
    m_log.push_back({Event::Kind::Pause, sinceEpochUs(deadline)});
    current = std::max(current, deadline) + oversleep;
    if (duringSleep)
        duringSleep(static_cast<int>(deadlines.size()));
}

long long FakeClock::sinceEpochUs(TimePoint t)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(t - Epoch).count();
}

void FakeInputBlocker::block()
{
    blocking = true;
    m_log.push_back({Event::Kind::Block});
}

void FakeInputBlocker::discardBlockedAndUnblock()
{
    blocking = false;
    m_log.push_back({Event::Kind::Unblock});
}

} // namespace reelmark::test
