#pragma once

#include "model/ChannelCodec.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace zr515 {

// The grid's acceptance rules for values that arrive as finished text from
// elsewhere (a channel file) instead of being typed. Typing replaces a bad
// value (a frequency clamped to the band edge, a tone clamped or rounded);
// here a value is taken only when typing it would have stored it unchanged,
// and the bytes are the ones typing it stores.
namespace EntryRules {

constexpr int kHzPerStep = 10;

// A frequency in MHz as a count of 10 Hz steps, when the text is a plain
// decimal that is an exact multiple of 10 Hz ("438.500000", "446.00625").
std::optional<int64_t> ExactSteps(const QString &mhz);

// The text of a count of 10 Hz steps in MHz with the given number of decimals
// (2 to 6 make sense); negative counts keep their sign.
QString StepsText(int64_t steps, int decimals);

// The bytes of a frequency that lies within low..high MHz (the receive or the
// transmit limits of the band), as the grid stores it; nothing when outside.
std::optional<FrequencyBcd> AcceptFrequency(int64_t steps, int low, int high);

// A CTCSS tone in Hz that typing would keep as it is: 67.0 to 254.1 and no
// finer than a tenth of a hertz.
std::optional<ToneWord> AcceptCtcss(const QString &hz);

// A DCS code (up to three octal digits) that is one of the radio's codes.
std::optional<ToneWord> AcceptDcs(const QString &octal, bool inverted);

} // namespace EntryRules

} // namespace zr515
