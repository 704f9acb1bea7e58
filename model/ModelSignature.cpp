/*
 * Translates between the two signature bytes of an image and the band limits in MHz, using a
 * single table of family, code and limits. AnalyseModel reads the bytes into a BandState.
 * WriteModelSignature stamps the bytes for a chosen upper edge, and UhfBandCode looks up a code by
 * both limits.
 */
#include "model/ModelSignature.h"

#include <iterator>

namespace zr515 {

namespace {
constexpr BandEntry kBands[] = {
    {Signature::FamilyVhf, Signature::CodeVhf, 136, 174},
    {Signature::FamilyUhf, 0x53, 350, 370},
    {Signature::FamilyUhf, 0x63, 370, 390},
    {Signature::FamilyUhf, 0x43, 400, 430},
    {Signature::FamilyUhf, 0x73, 400, 470},
    {Signature::FamilyUhf, 0x33, 440, 480},
    {Signature::FamilyUhf, 0x21, 450, 490},
    {Signature::FamilyUhf, 0x83, 490, 512},
};
} // namespace

// count must point to writable storage; it receives the number of rows, 8.
const BandEntry *BandTable(int *count)
{
    *count = static_cast<int>(std::size(kBands));
    return kBands;
}

uint8_t UhfBandCode(int low, int high)
{
    // Both limits are needed because two UHF rows start at 400 MHz.
    for (const BandEntry &entry : kBands)
        if (entry.family == Signature::FamilyUhf && entry.low == low && entry.high == high)
            return entry.code;
    return 0;
}

void AnalyseModel(const RadioImage &image, BandState &band)
{
    if (image.at(ImageMap::BandFamily) == Signature::FamilyVhf) {
        // VHF ignores the band code and sets upperLimit equal to the band's upper edge.
        band = {QStringLiteral("VHF"), 136, 174, 174};
        return;
    }
    band.name = QStringLiteral("UHF");
    const uint8_t code = image.at(ImageMap::BandCode);
    for (const BandEntry &entry : kBands) {
        if (entry.family == Signature::FamilyUhf && entry.code == code) {
            band.low = entry.low;
            band.high = entry.high;
            band.upperLimit = entry.high;
            return;
        }
    }
}

void WriteModelSignature(RadioImage &image, int bandHigh)
{
    if (bandHigh == 174) {
        image.set(ImageMap::BandFamily, Signature::FamilyVhf);
        image.set(ImageMap::BandCode, Signature::CodeVhf);
        return;
    }
    uint8_t code = 0x83;  // 490-512, and any edge the table does not know
    for (const BandEntry &entry : kBands) {
        // Matching on the upper edge alone is enough because each UHF row ends at a different
        // edge; 470 selects 0x73, and 512 falls through to the default.
        if (entry.family == Signature::FamilyUhf && entry.high == bandHigh && entry.high != 512) {
            code = entry.code;
            break;
        }
    }
    image.set(ImageMap::BandFamily, Signature::FamilyUhf);
    image.set(ImageMap::BandCode, code);
}

} // namespace zr515
