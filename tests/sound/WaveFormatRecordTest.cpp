// SPDX-FileCopyrightText: 2026 Reelmark contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WaveFormatRecord.h"

#include <gtest/gtest.h>

namespace reelmark {
namespace {

// 44,100 Hz is 0xAC44; 176,400 bytes a second is 0x2B110.
TEST(WaveFormatRecord, isTheSixteenBytePcmRecordLittleEndian)
{
    const WaveFormatRecord stereo16Bit44k = {0x01, 0x00, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00,
                                             0x10, 0xB1, 0x02, 0x00, 0x04, 0x00, 0x10, 0x00};
    const WaveFormatFields fields{WaveFormatPcm, 2, 44100, 176400, 4, 16};

    EXPECT_EQ(encodeWaveFormat(fields), stereo16Bit44k);
    EXPECT_EQ(decodeWaveFormat(stereo16Bit44k), fields);
}

} // namespace
} // namespace reelmark
