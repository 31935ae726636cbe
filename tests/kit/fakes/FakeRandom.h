// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/kit/fakes/CallLog.h"

#include "game/DrawSymbol.h"
#include "game/RandomSource.h"
#include "game/SymbolId.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace reelmark {

// Hands out the value its script gives for each draw, counted from 0 by
// `draws` (a test may set it back), and tells `onDraw` of every draw. Built
// from a list, it hands the values out in order and throws std::out_of_range
// on a draw past the end, so a test that draws more than it planned fails.
class ScriptedRandom final : public RandomSource {
public:
    using Script = std::function<double(int draw)>;
    using DrawObserver = std::function<void(int draw, double value)>;

    explicit ScriptedRandom(Script script, DrawObserver onDraw = {})
        : m_script(std::move(script))
        , m_onDraw(std::move(onDraw))
    {
    }

    explicit ScriptedRandom(std::vector<double> values)
        : m_script([values = std::move(values)](int draw) { return values.at(static_cast<std::size_t>(draw)); })
    {
    }

    double next() override
    {
        const double value = m_script(draws);
        if (m_onDraw)
            m_onDraw(draws, value);
        ++draws;
        return value;
    }

    int draws = 0;

private:
    Script m_script;
    DrawObserver m_onDraw;
};

// Always the same value; given a log, logs each draw as
// "random.draw <n> <symbol>".
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(double value = 0.5)
        : m_value(value)
    {
    }
    FixedRandom(double value, CallLog &log)
        : m_value(value)
        , m_record(log)
    {
    }

    double next() override
    {
        m_record("random.draw " + std::to_string(m_draws++) + " " + std::string(symbolName(symbolForValue(m_value))));
        return m_value;
    }

private:
    double m_value;
    CallRecorder m_record;
    int m_draws = 0;
};

// The value in the middle of the sixth of [0, 1) that draws this symbol.
inline double valueOf(SymbolId symbol)
{
    return (symbolNumber(symbol) - 0.5) / SymbolCount;
}

// A script that draws these symbols over and over.
inline ScriptedRandom::Script symbolsInTurn(std::vector<SymbolId> symbols)
{
    return [symbols = std::move(symbols)](int draw) {
        return valueOf(symbols.at(static_cast<std::size_t>(draw) % symbols.size()));
    };
}

// For a ScriptedRandom: logs each draw as "random.draw <n> <symbol>", with
// the symbol its value makes.
inline ScriptedRandom::DrawObserver logDraws(CallLog &log)
{
    return [record = CallRecorder(log)](int draw, double value) {
        record("random.draw " + std::to_string(draw) + " " + std::string(symbolName(symbolForValue(value))));
    };
}

} // namespace reelmark
