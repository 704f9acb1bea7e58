#pragma once

#include "model/RadioImage.h"

#include <array>
#include <cstdint>

namespace zr515 {

// Everything the image keeps per channel: the 16 channel records and the
// scan-list bits. A channel list replaces this area as a whole and nothing
// else of the image.
struct ChannelArea
{
    static constexpr int RecordBytes = ImageMap::ChannelCount * ImageMap::ChannelRecordSize;
    static constexpr int ScanBytes = (ImageMap::ChannelCount + 7) / 8;

    std::array<uint8_t, RecordBytes> records{};
    std::array<uint8_t, ScanBytes> scanBits{};

    static ChannelArea Of(const RadioImage &image);
    void applyTo(RadioImage &image) const;

    bool operator==(const ChannelArea &o) const { return records == o.records && scanBits == o.scanBits; }
    bool operator!=(const ChannelArea &o) const { return !(*this == o); }
};

} // namespace zr515
