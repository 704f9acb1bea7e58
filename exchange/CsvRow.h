#pragma once

#include "exchange/CsvTable.h"
#include "exchange/CsvTones.h"
#include "model/BandState.h"
#include "model/RadioImage.h"
#include "model/ChannelCodec.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace zr515 {

// The header of a channel file: column name (compared without case) to field
// index; a name that appears twice counts where it first appears.
class CsvColumns
{
public:
    explicit CsvColumns(const QStringList &header);

    bool has(const char *name) const;
    // The row's field, trimmed; empty when the row is short; nothing when the
    // file has no such column.
    std::optional<QString> field(const CsvRecord &row, const char *name) const;

private:
    QHash<QString, int> m_index;
};

// One channel as a row gives it. Option fields that are not given keep the
// defaults of a new channel or, for the scramble type, what the record holds.
struct ChannelValues
{
    int location = 0;  // 1..16
    FrequencyBcd rx{};
    std::optional<FrequencyBcd> tx;  // nothing: no transmit frequency
    TonePair tones;
    int powerIndex = 1;
    int spacingIndex = 1;
    bool scan = true;
    std::optional<int> busyLockIndex;
    std::optional<bool> scramble;
    std::optional<int> scrambleTypeIndex;
};

// The channel number a Location field gives, when it is one of 1..16.
std::optional<int> ParseLocation(const QString &text);

// Reads the fields of one data row other than its location. Problems (current language, without the line number)
// are appended; the values are returned only when there are none.
std::optional<ChannelValues> ReadChannelRow(const CsvRecord &row, const CsvColumns &columns,
                                            const BandState &band, QStringList *problems);

} // namespace zr515
