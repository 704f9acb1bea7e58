#pragma once

#include "model/BandState.h"
#include "model/RadioImage.h"

namespace zr515 {

namespace Signature {
constexpr uint8_t FamilyVhf = 0x32;
constexpr uint8_t FamilyUhf = 0x33;
constexpr uint8_t CodeVhf = 0x01;
} // namespace Signature

// One row of the band table: signature code and the limits it stands for.
struct BandEntry
{
    uint8_t family;
    uint8_t code;
    int low;
    int high;
};

// The eight bands, VHF first, UHF in the order of their codes' table.
const BandEntry *BandTable(int *count);

// The band code of the UHF band with these limits (MHz), 0 when there is none.
uint8_t UhfBandCode(int low, int high);

// Decodes bytes 441/445 into the band. An unknown UHF code renames the band to
// "UHF" and keeps the previous limits.
void AnalyseModel(const RadioImage &image, BandState &band);

// Stamps the family and band code for the band whose nominal upper edge is
// bandHigh (MHz); any unknown edge selects the 490-512 band.
void WriteModelSignature(RadioImage &image, int bandHigh);

} // namespace zr515
