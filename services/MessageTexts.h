// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace reelmark {

// The texts and titles of every message box, in English as the game shows
// them under an English or C locale. The rules and the sound pass them on in
// English; the Qt message box translates each one in the catalogue's context
// MessageTextContext, keyed by the English text. lupdate reads messageText()
// as Qt's QT_TRANSLATE_NOOP, so each text is written only here.
inline constexpr char MessageTextContext[] = "MessageBox";

consteval const char *messageText(std::string_view context, const char *english)
{
    if (context != MessageTextContext)
        throw "a message text belongs in the MessageBox context";
    return english;
}

namespace message {

// clang-format off
//: Message box: the player pressed "Bet 1" with no credits left.
inline constexpr const char *OutOfMoney = messageText("MessageBox", "You Are Out Of Money");

//: Title of the message boxes about a sound file that could not be read.
inline constexpr const char *RiffFileError = messageText("MessageBox", "RIFF File Error");
//: Title of the message box about a sound format the sound card cannot play.
inline constexpr const char *WaveDataError = messageText("MessageBox", "Wave Data Error");
//: Title of the message boxes about the sound card.
inline constexpr const char *WaveError = messageText("MessageBox", "Wave Error");

inline constexpr const char *CouldntOpenFile = messageText("MessageBox", "Couldn't open file.");
//: "WAVE" is the sound file's form type; keep it as it is.
inline constexpr const char *NoWaveParentChunk = messageText("MessageBox", "Couldn't find WAVE parent chunk.");
//: "fmt" is the name of a part of the sound file; keep it as it is.
inline constexpr const char *NoFmtChunk = messageText("MessageBox", "Couldn't find fmt chunk.");
inline constexpr const char *NoWaveFormat = messageText("MessageBox", "Couldn't read wave format record.");
inline constexpr const char *FormatNotSupported = messageText("MessageBox", "Format not supported by Wave device.");
//: "fmt" is the name of a part of the sound file; keep it as it is.
inline constexpr const char *CannotAscend = messageText("MessageBox", "Couldn't ascend from fmt chunk.");
//: "data" is the name of a part of the sound file; keep it as it is.
inline constexpr const char *NoDataChunk = messageText("MessageBox", "Couldn't find data chunk.");
inline constexpr const char *NoWaveData = messageText("MessageBox", "Couldn't read wave data.");

inline constexpr const char *CannotOpenDevice = messageText("MessageBox", "Unable to Open Wave Device");
inline constexpr const char *CannotPrepareHeader = messageText("MessageBox", "Unable to Prepare Wave Header");
inline constexpr const char *CannotUnprepareHeader = messageText("MessageBox", "Unable to Unprepare Wave Header");
inline constexpr const char *CannotCloseDevice = messageText("MessageBox", "Unable to Close Wave Device");
// clang-format on

} // namespace message

} // namespace reelmark
