#pragma once

#include "model/RadioImage.h"

#include <QString>

#include <array>

namespace zr515 {

// The channel table: 16 records of 16 bytes and the scan bitmap. This is the
// only code that knows the record layout; editors call these functions with
// the channel index n = 0..15 (channel number - 1).
namespace ChannelField {
constexpr int Rx = 0;          // 4 bytes packed BCD, 10 Hz units, low pair first
constexpr int Tx = 4;          // 4 bytes
constexpr int DecodeToneLow = 8;  // then the high byte
constexpr int EncodeToneLow = 10; // then the high byte
constexpr int OptionA = 12;    // bits 3-4 busy channel lock-out
constexpr int OptionB = 13;    // bit 7 scramble, bit 5 high power, bit 4 wide
constexpr int OptionC = 15;    // bits 0-2 scramble type

constexpr uint8_t BusyMask = 0x18;
constexpr uint8_t BusyCarrier = 0x08;
constexpr uint8_t BusyQtDqt = 0x10;
constexpr uint8_t ScrambleBit = 0x80;
constexpr uint8_t PowerHighBit = 0x20;
constexpr uint8_t WideBit = 0x10;
constexpr uint8_t ScrambleTypeMask = 0x07;
} // namespace ChannelField

using FrequencyBcd = std::array<uint8_t, 4>;

struct ToneWord
{
    uint8_t low = 0xFF;
    uint8_t high = 0xFF;
    bool operator==(const ToneWord &o) const { return low == o.low && high == o.high; }
};

struct DecodedFrequency
{
    QString text;  // shown as decoded, e.g. "145.02500"
    bool valid = false;  // parses and lies within 50..520 MHz
};

struct NormalisedFrequency
{
    QString text;
    bool outOfRange = false;  // the caller shows the out-of-range warning
};

// Which editor creates a new channel; it decides option byte C.
enum class NewChannelCaller { Grid, ChannelEdit };

int ChannelOffset(int n);

DecodedFrequency DecodeFrequency(const FrequencyBcd &bytes);
FrequencyBcd EncodeFrequency(const QString &text);
NormalisedFrequency NormaliseFrequencyText(const QString &text, int low, int high);
// Lengthens a decoded or typed frequency to 9 characters ("145" -> "145.00000").
QString PadFrequencyText(const QString &text);

QString DecodeTone(ToneWord word);
QString NormaliseToneText(const QString &text);
ToneWord EncodeToneText(const QString &text);

// Field access.
FrequencyBcd RxBytes(const RadioImage &image, int n);
FrequencyBcd TxBytes(const RadioImage &image, int n);
void SetRxBytes(RadioImage &image, int n, const FrequencyBcd &bytes);
void SetTxBytes(RadioImage &image, int n, const FrequencyBcd &bytes);
DecodedFrequency DecodeRx(const RadioImage &image, int n);
DecodedFrequency DecodeTx(const RadioImage &image, int n);
bool IsChannelEmpty(const RadioImage &image, int n);

ToneWord DecodeToneWord(const RadioImage &image, int n);
ToneWord EncodeToneWord(const RadioImage &image, int n);
void SetDecodeTone(RadioImage &image, int n, ToneWord word);
void SetEncodeTone(RadioImage &image, int n, ToneWord word);

bool GetScanAdd(const RadioImage &image, int n);
void SetScanAdd(RadioImage &image, int n, bool on);

int TxPowerIndex(const RadioImage &image, int n);  // 0 low, 1 high
int SpacingIndex(const RadioImage &image, int n);  // 0 narrow, 1 wide
int BusyLockIndex(const RadioImage &image, int n); // 0 none, 1 carrier, 2 QT/DQT
bool ScrambleOn(const RadioImage &image, int n);
int ScrambleTypeIndex(const RadioImage &image, int n);  // 0..7 for types 1..8

void SetTxPower(RadioImage &image, int n, int index);
void SetSpacing(RadioImage &image, int n, int index);
void SetScramble(RadioImage &image, int n, bool on);
void SetScrambleType(RadioImage &image, int n, int index);
void SetBusyLock(RadioImage &image, int n, int index);

// Record operations.
void ClearChannel(RadioImage &image, int n);
void ClearTx(RadioImage &image, int n);          // TX frequency and encode tone
void ClearTxFrequency(RadioImage &image, int n); // TX frequency only
void InitNewChannel(RadioImage &image, int n, NewChannelCaller caller);
void InsertChannel(RadioImage &image, int channel);  // channel number 1..16
void DeleteChannel(RadioImage &image, int channel);  // channel number 1..16
// Copies the whole record and the scan bit of one channel onto another.
bool CopyChannel(RadioImage &image, int fromChannel, int toChannel);

} // namespace zr515
