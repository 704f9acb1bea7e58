#include "exchange/SheetContent.h"

#include "model/ChannelCodec.h"
#include "model/OptionLists.h"

#include <QCoreApplication>

namespace zr515::SheetContent {

namespace {
constexpr int kTotStepSeconds = 15;
constexpr int kTotSteps = 40;
constexpr int kTotDefault = 12;
constexpr int kTotWarningMax = 10;
constexpr int kSquelchMax = 9;
constexpr int kSquelchDefault = 3;
constexpr int kVoiceMax = 2;
constexpr int kVoiceDefault = 1;
constexpr int kVoxLevelMax = 9;
constexpr int kVoxLevelDefault = 3;
constexpr uint8_t kKeyMonitor = 4;
constexpr uint8_t kKeyScan = 6;

// The byte as the function setup window reads it: out of range gives the
// value the window shows (and stores) instead.
int accepted(const RadioImage &image, int offset, int lowest, int highest, int replacement)
{
    const int value = image.at(offset);
    return value >= lowest && value <= highest ? value : replacement;
}

QString offOrNumber(int value)
{
    return value == 0 ? QCoreApplication::translate("ChannelSheet", "Off") : QString::number(value);
}

QString onOff(bool on)
{
    return on ? QCoreApplication::translate("ChannelSheet", "On") : QCoreApplication::translate("ChannelSheet", "Off");
}
} // namespace

QStringList ChannelHeaders()
{
    return {QCoreApplication::translate("ChannelSheet", "CH"),
            QCoreApplication::translate("ChannelSheet", "Rx Frequency"),
            QCoreApplication::translate("ChannelSheet", "Tx Frequency"),
            QCoreApplication::translate("ChannelSheet", "CTCSS/DCS Decode"),
            QCoreApplication::translate("ChannelSheet", "CTCSS/DCS Encode"),
            QCoreApplication::translate("ChannelSheet", "Tx Power"),
            QCoreApplication::translate("ChannelSheet", "Channel Spacing"),
            QCoreApplication::translate("ChannelSheet", "Scan Add"),
            QCoreApplication::translate("ChannelSheet", "Busy Channel Lock-out"),
            QCoreApplication::translate("ChannelSheet", "Scramble")};
}

std::array<QStringList, ImageMap::ChannelCount> ChannelRows(const RadioImage &image)
{
    const QStringList power = FillPowerList();
    const QStringList spacing = FillSpacingList();
    const QStringList scan = FillAddDeleteList();
    const QStringList busy = FillBusyLockList();
    std::array<QStringList, ImageMap::ChannelCount> rows;
    for (int n = 0; n < ImageMap::ChannelCount; ++n) {
        QStringList &row = rows[static_cast<std::size_t>(n)];
        row.append(QString::number(n + 1));
        const DecodedFrequency rx = DecodeRx(image, n);
        if (!rx.valid) {
            while (row.size() < ChannelHeaders().size())
                row.append(QString());
            continue;
        }
        const DecodedFrequency tx = DecodeTx(image, n);
        row << rx.text << (tx.valid ? tx.text : QString()) << DecodeTone(DecodeToneWord(image, n))
            << DecodeTone(EncodeToneWord(image, n)) << power.at(TxPowerIndex(image, n))
            << spacing.at(SpacingIndex(image, n)) << scan.at(GetScanAdd(image, n) ? 0 : 1)
            << busy.at(BusyLockIndex(image, n))
            << (ScrambleOn(image, n) ? QString::number(ScrambleTypeIndex(image, n) + 1) : onOff(false));
    }
    return rows;
}

QList<Setting> FunctionSettings(const RadioImage &image)
{
    const int tot = accepted(image, ImageMap::TimeOutTimer, 1, kTotSteps, kTotDefault);
    const int voice = accepted(image, ImageMap::VoicePrompt, 0, kVoiceMax, kVoiceDefault);
    const QStringList voices{QCoreApplication::translate("ChannelSheet", "Off"), QCoreApplication::translate("ChannelSheet", "Chinese"), QCoreApplication::translate("ChannelSheet", "English")};
    return {
        {QCoreApplication::translate("ChannelSheet", "Time Out Timer(TOT)[s]"), QString::number(tot * kTotStepSeconds)},
        {QCoreApplication::translate("ChannelSheet", "TOT Warning Time[s]"), offOrNumber(accepted(image, ImageMap::TotWarning, 0, kTotWarningMax, 0))},
        {QCoreApplication::translate("ChannelSheet", "Squelch Level"),
         QString::number(accepted(image, ImageMap::SquelchLevel, 0, kSquelchMax, kSquelchDefault))},
        {QCoreApplication::translate("ChannelSheet", "Voice Prompt"), voices.at(voice)},
        {QCoreApplication::translate("ChannelSheet", "VOX Function"), onOff(image.at(ImageMap::VoxFunction) == 1)},
        {QCoreApplication::translate("ChannelSheet", "VOX Level"), offOrNumber(accepted(image, ImageMap::VoxLevel, 0, kVoxLevelMax, kVoxLevelDefault))},
        {QCoreApplication::translate("ChannelSheet", "Battery Save"), onOff(image.at(ImageMap::BatterySave) != 0)},
        {QCoreApplication::translate("ChannelSheet", "Scramble Enable"), onOff(image.at(ImageMap::ScrambleEnable) == 1)},
    };
}

Setting KeySetting(const RadioImage &image)
{
    const uint8_t value = image.at(ImageMap::KeyPf1);
    const QString function = value == kKeyMonitor ? QCoreApplication::translate("ChannelSheet", "Monitor")
                             : value == kKeyScan  ? QCoreApplication::translate("ChannelSheet", "Scan")
                                                  : QCoreApplication::translate("ChannelSheet", "None");
    return {QStringLiteral("PF1"), function};
}

} // namespace zr515::SheetContent
