/*
 * Builds the translated texts of a printed channel sheet from a radio image. Channel cells come
 * from the image's decoders and from the option lists the grid uses, indexed by values read from
 * the image. Function and key settings take their captions and texts from the settings model.
 */
#include "exchange/SheetContent.h"

#include "model/ChannelCodec.h"
#include "model/FunctionSettings.h"
#include "model/OptionLists.h"

#include <QCoreApplication>

namespace zr515::SheetContent {

QStringList ChannelHeaders()
{
    // This order is the column order ChannelRows fills, and its size is the width every row is
    // padded to.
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
        // An invalid RX frequency marks an empty channel: the row holds the number plus empty
        // cells up to the header count, so every row has ten cells.
        if (!rx.valid) {
            while (row.size() < ChannelHeaders().size())
                row.append(QString());
            continue;
        }
        const DecodedFrequency tx = DecodeTx(image, n);
        // Decode comes before encode to match the headers; scan takes entry 0 when added and 1
        // otherwise; a scrambling channel shows its type index one-based, so index 0 prints "1".
        row << rx.text << (tx.valid ? tx.text : QString()) << DecodeTone(DecodeToneWord(image, n))
            << DecodeTone(EncodeToneWord(image, n)) << power.at(TxPowerIndex(image, n))
            << spacing.at(SpacingIndex(image, n)) << scan.at(GetScanAdd(image, n) ? 0 : 1)
            << busy.at(BusyLockIndex(image, n))
            << (ScrambleOn(image, n) ? QString::number(ScrambleTypeIndex(image, n) + 1) : QCoreApplication::translate("ChannelSheet", "Off"));
    }
    return rows;
}

QList<Setting> FunctionSettings(const RadioImage &image)
{
    QList<Setting> settings;
    // One entry per setting index, in SettingAt order.
    for (int i = 0; i < SettingCount; ++i) {
        const zr515::Setting setting = SettingAt(i).setting;
        settings.append({SettingCaption(setting), SettingText(image, setting)});
    }
    return settings;
}

Setting KeySetting(const RadioImage &image)
{
    return {KeyCaption(), KeyEntries().at(KeyIndex(image))};
}

} // namespace zr515::SheetContent
