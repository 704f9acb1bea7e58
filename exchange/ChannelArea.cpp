/*
 * Copies the channel table and scan bitmap byte by byte between a RadioImage and a ChannelArea, so
 * applyTo(Of(image)) rewrites only those bytes.
 */
#include "exchange/ChannelArea.h"

namespace zr515 {

ChannelArea ChannelArea::Of(const RadioImage &image)
{
    ChannelArea area;
    for (int i = 0; i < RecordBytes; ++i)
        area.records[static_cast<std::size_t>(i)] = image.at(ImageMap::ChannelTable + i);
    // The scan list holds one bit per channel, rounded up to whole bytes, so 16 channels take 2.
    for (int i = 0; i < ScanBytes; ++i)
        area.scanBits[static_cast<std::size_t>(i)] = image.at(ImageMap::ScanBitmap + i);
    return area;
}

void ChannelArea::applyTo(RadioImage &image) const
{
    for (int i = 0; i < RecordBytes; ++i)
        image.set(ImageMap::ChannelTable + i, records[static_cast<std::size_t>(i)]);
    for (int i = 0; i < ScanBytes; ++i)
        image.set(ImageMap::ScanBitmap + i, scanBits[static_cast<std::size_t>(i)]);
}

} // namespace zr515
