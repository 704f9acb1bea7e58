#pragma once

#include "exchange/ChannelArea.h"
#include "model/BandState.h"
#include "model/RadioImage.h"

#include <QByteArray>
#include <QStringList>

namespace zr515 {

// The channel list as the 21-column CSV that multi-radio programming tools
// read and write: one row per used channel, in channel order, UTF-8 with LF.
QByteArray ExportChannelsCsv(const RadioImage &image);

// What reading a channel file gives. Rows with problems are left out; the
// rest stand in `channels` at their locations, every other channel empty.
struct ChannelImport
{
    // False when the file is no channel list at all (no header row, or no
    // Location or Frequency column): then nothing may be applied.
    bool readable = false;
    ChannelArea channels;
    QStringList problems;  // "line 7: ...", in the current language
    int goodCount = 0;     // rows that are in `channels`

    bool hasProblems() const { return !problems.isEmpty(); }
};

// Reads a channel file against the image it is to replace the channels of
// and the band in force (receive limits low..high, transmit low..upperLimit).
// Values are taken only as the radio can hold them: nothing is clamped or
// rounded. Channels that exist in `base` keep the record bits the program
// does not interpret; new ones start as the grid starts a new channel.
ChannelImport ImportChannelsCsv(const QByteArray &csv, const RadioImage &base, const BandState &band);

// Replaces the channel area of `image` (records and scan bits) by the import's;
// settings, key, band and passwords stay. Does nothing for an unreadable file.
void ApplyChannelImport(const ChannelImport &result, RadioImage &image);

} // namespace zr515
