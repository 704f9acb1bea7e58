// Feeds arbitrary bytes to the data-file loader and runs what Open runs on a
// loaded file, then checks the round trips that must hold: the file encodes
// back to the bytes it was read from, and every channel decoded for the grid
// re-encodes to the same text.

#include "model/ChannelCodec.h"
#include "model/ModelSignature.h"
#include "model/SoftwarePasswords.h"
#include "storage/DataFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace zr515;

namespace {
void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Text that shows a tone, re-encoded and shown again, is shown alike from
// then on (the first pass may bring an out-of-range tone into range).
void checkTone(ToneWord word)
{
    const QString once = DecodeTone(EncodeToneText(DecodeTone(word)));
    check(DecodeTone(EncodeToneText(once)) == once, "tone text re-encodes alike");
}

bool isBcd(const FrequencyBcd &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; });
}

// A valid frequency in proper BCD re-encodes to the same bytes. Other bytes
// can decode to long texts ("515.1515151515" from FF FF FF 05): re-encoding
// shortens those once, and from then on they stay alike.
void checkFrequency(const FrequencyBcd &bytes)
{
    const DecodedFrequency frequency = DecodeFrequency(bytes);
    if (frequency.valid && isBcd(bytes))
        check(EncodeFrequency(frequency.text) == bytes, "a valid BCD frequency re-encodes to its bytes");
    const QString once = DecodeFrequency(EncodeFrequency(frequency.text)).text;
    check(DecodeFrequency(EncodeFrequency(once)).text == once, "frequency text re-encodes alike");
}

void checkChannels(const RadioImage &image)
{
    for (int n = 0; n < 16; ++n) {
        checkFrequency(RxBytes(image, n));
        checkFrequency(TxBytes(image, n));
        checkTone(DecodeToneWord(image, n));
        checkTone(EncodeToneWord(image, n));
        check(IsChannelEmpty(image, n) == !DecodeRx(image, n).valid, "empty means no valid RX");
        (void)TxPowerIndex(image, n);
        (void)BusyLockIndex(image, n);
        (void)ScrambleTypeIndex(image, n);
        (void)GetScanAdd(image, n);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DataFileResult result = ParseDataFile(bytes);
    if (result.status != DataFileStatus::Ok)
        return 0;
    check(bytes.size() >= DataFileFormat::FileSize, "a loaded file is whole");

    const QByteArray encoded = EncodeDataFile(result.contents.image, result.contents.software);
    check(encoded.size() == DataFileFormat::FileSize, "a saved file has 1057 bytes");
    check(encoded.mid(DataFileFormat::HeaderSize) ==
              bytes.mid(DataFileFormat::HeaderSize, DataFileFormat::FileSize - DataFileFormat::HeaderSize),
          "image and software block are saved as loaded");
    const DataFileResult again = ParseDataFile(encoded);
    check(again.status == DataFileStatus::Ok && again.contents.image == result.contents.image &&
              again.contents.software == result.contents.software,
          "a saved file loads as it was");

    // What Open does with a loaded file; loading the passwords and saving
    // them back is stable after the first time.
    AppState state;
    BandState band;
    AnalyseSoftwareData(result.contents.software, state);
    AnalyseModel(result.contents.image, band);
    const SoftwareData once = SaveSoftwareData(result.contents.software, state);
    AnalyseSoftwareData(once, state);
    check(SaveSoftwareData(once, state) == once, "passwords save back alike");

    checkChannels(result.contents.image);
    return 0;
}
