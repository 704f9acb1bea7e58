#pragma once

#include "model/ChannelCodec.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zr515 {

// The seven tone columns of a channel file row.
struct ToneColumns
{
    QString tone;       // "", "Tone", "TSQL", "DTCS" or "Cross"
    QString rToneFreq;  // encode CTCSS in Hz, one decimal
    QString cToneFreq;  // decode CTCSS (or both, for TSQL)
    QString dtcsCode;   // encode DCS, three octal digits
    QString dtcsPolarity;  // TX then RX polarity, N or R each
    QString rxDtcsCode;    // decode DCS
    QString crossMode;     // "<tx>-><rx>", each side Tone, DTCS or empty
};

// The same columns as read; a column the file does not have is nullopt and
// takes the export's default value.
struct ToneInput
{
    std::optional<QString> tone, rToneFreq, cToneFreq, dtcsCode, dtcsPolarity, rxDtcsCode, crossMode;
};

struct TonePair
{
    ToneWord encode;
    ToneWord decode;
};

// The columns that describe this encode (TX) and decode (RX) tone.
ToneColumns ToneColumnsOf(ToneWord encode, ToneWord decode);

// The tones the columns describe, or nothing with the reasons appended to
// problems (texts in the current language, without a line number).
std::optional<TonePair> ParseToneColumns(const ToneInput &input, QStringList *problems);

} // namespace zr515
