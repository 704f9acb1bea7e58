#pragma once

#include "model/RadioImage.h"

#include <QList>
#include <QString>

namespace zr515 {

// The columns of a channel as the channel grid shows them, followed by the
// fields only the channel edit window shows.
enum class ChannelColumn { Rx, Tx, Decode, Encode, Power, Spacing, Scan, BusyLock, Scramble, ScrambleType };
constexpr int ChannelColumnCount = 10;

QString ChannelNumberCaption();
QString ChannelColumnCaption(ChannelColumn column);
// The cell text: empty for every field of an empty channel, and for a
// transmit frequency that does not decode, as in the grid.
QString ChannelCellText(const RadioImage &image, int n, ChannelColumn column);

// The band as the image names it.
QString BandText(const RadioImage &image);

// One difference between two images, in words: where, and the two values.
struct Difference
{
    QString where;
    QString before;
    QString after;
};

// Compares the bytes below `end`. A difference inside a known field is named
// by channel and field, by setting, key or band; any other changed byte by
// its offset. When both sides show the same text (two empty channels, say)
// the field's bytes are given as well.
QList<Difference> CompareImages(const RadioImage &before, const RadioImage &after, int end);

QString DifferenceLine(const Difference &difference);

} // namespace zr515
