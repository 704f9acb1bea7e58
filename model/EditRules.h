#pragma once

#include "model/BandState.h"
#include "model/RadioImage.h"
#include "model/ChannelCodec.h"

#include <QString>

namespace zr515 {

// The rules for committing typed text to a channel, shared by every window
// that edits channels (grid, channel edit window, copy dialogs) and by
// imports. Each writes the bytes into the image it is given and returns the
// text the box shows afterwards.

struct FrequencyEdit
{
    QString text;             // normalised text, empty when the field was cleared
    bool outOfRange = false;  // the "Frequency is out of range!" warning is due
    bool createdChannel = false;
};

// How a TX commit treats what belongs to the transmit side besides the
// frequency itself.
enum class TxEditStyle {
    Grid,         // empty text clears TX and the encode tone; the encode tone stays otherwise
    ChannelEdit,  // as Grid, and a channel that had no TX gets encode tone "None"
    FrequencyCopy // empty text clears the TX frequency only
};

// RX of channel n (0..15). Empty text empties the channel. Otherwise the text
// is normalised into the band's receive range; a channel that was empty is
// created first (option bytes as `caller` creates them) and a channel without
// TX transmits on RX.
FrequencyEdit CommitRxText(RadioImage &image, int n, const QString &typed, const BandState &band,
                           NewChannelCaller caller);

// TX of channel n, normalised into the band's transmit range.
FrequencyEdit CommitTxText(RadioImage &image, int n, const QString &typed, const BandState &band,
                           TxEditStyle style);

enum class ToneSide { Decode, Encode };

// A typed tone of channel n: normalised, then encoded ("None" empties it).
QString CommitToneText(RadioImage &image, int n, ToneSide side, const QString &typed);

// What typing `text` into a box key by key leaves in it: the same rules the
// key filters apply, so pasted or dropped text ends up as typed text would.
QString FilterFrequencyText(const QString &text);
// maxLength 0 means no limit.
QString FilterToneText(const QString &text, int maxLength, bool lowerCaseRejected);

} // namespace zr515
