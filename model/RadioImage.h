#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zr515 {

// Every offset of the radio's 1024-byte memory that the program knows by name.
// No other file spells an image offset as a number.
namespace ImageMap {
constexpr int Size = 1024;
constexpr uint8_t Empty = 0xFF;

constexpr int ChannelTable = 16;  // 16 records of 16 bytes, channel 1 first
constexpr int ChannelCount = 16;
constexpr int ChannelRecordSize = 16;
constexpr int ScanBitmap = 382;   // two bytes, one bit per channel

constexpr int KeyPf1 = 285;
constexpr int ScrambleEnable = 300;
constexpr int Option302 = 302;
constexpr int VoicePrompt = 303;
constexpr int TimeOutTimer = 304;
constexpr int TotWarning = 305;
constexpr int SquelchLevel = 308;
constexpr int BatterySave = 309;
constexpr int VoxFunction = 313;
constexpr int VoxLevel = 314;

constexpr int ModelSignature = 440;  // 8 bytes
constexpr int ModelSignatureSize = 8;
constexpr int BandFamily = 441;      // 0x32 VHF, 0x33 UHF
constexpr int BandCode = 445;

constexpr int Password = 752;  // six bytes, patched in the write frame only
constexpr int PasswordSize = 6;

constexpr int WritableSize = 0x300;  // a write sends offsets 0..767 only
} // namespace ImageMap

// The radio's programmable memory: 1024 bytes, offset = radio address.
class RadioImage
{
public:
    using Bytes = std::array<uint8_t, ImageMap::Size>;

    RadioImage() { m_bytes.fill(0); }
    explicit RadioImage(const Bytes &bytes) : m_bytes(bytes) {}

    uint8_t at(int offset) const { return m_bytes.at(static_cast<std::size_t>(offset)); }
    void set(int offset, uint8_t value) { m_bytes.at(static_cast<std::size_t>(offset)) = value; }

    const Bytes &bytes() const { return m_bytes; }
    Bytes &bytes() { return m_bytes; }
    const uint8_t *data() const { return m_bytes.data(); }
    uint8_t *data() { return m_bytes.data(); }

    bool operator==(const RadioImage &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const RadioImage &other) const { return !(*this == other); }

private:
    Bytes m_bytes;
};

// The 17-byte block kept with the image in data files (password texts).
namespace SoftwareMap {
constexpr int Size = 17;
constexpr int Password = 0;        // 6 bytes
constexpr int NewPassword = 6;     // 6 bytes
constexpr int NewPasswordFlag = 12;
constexpr int FlagChecked = 0x55;
constexpr int PasswordSize = 6;
} // namespace SoftwareMap

using SoftwareData = std::array<uint8_t, SoftwareMap::Size>;

} // namespace zr515
