#pragma once

#include <QLatin1String>

namespace zr515::ChannelCsvFormat {

// The 21 columns, in the order an export writes them.
constexpr int ColumnCount = 21;
inline constexpr const char *Columns[ColumnCount] = {
    "Location", "Name",  "Frequency",  "Duplex", "Offset",   "Tone",    "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power", "Comment",    "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

// What a field holds when the row's tone mode does not use it, and what an
// import takes for a missing column.
inline QLatin1String DefaultCtcss() { return QLatin1String("88.5"); }
inline QLatin1String DefaultDcs() { return QLatin1String("023"); }
inline QLatin1String DefaultPolarity() { return QLatin1String("NN"); }
inline QLatin1String DefaultCrossMode() { return QLatin1String("Tone->Tone"); }
inline QLatin1String TuningStep() { return QLatin1String("5.00"); }

constexpr int FrequencyDecimals = 6;

} // namespace zr515::ChannelCsvFormat
