/*
 * Renders a radio image as aligned text tables for people, or as hand-built JSON for programs.
 * Both use the same cell and setting text functions as the difference report, so they show what
 * the grid shows. The JSON form switches the command-line language to English for as long as it
 * runs, through EnglishTexts. Output order is fixed: band, channels, function settings, then the
 * key setting.
 */
#include "cli/ImageReport.h"

#include "cli/CliText.h"
#include "cli/Console.h"
#include "cli/ImageFields.h"
#include "model/AppState.h"
#include "model/BandState.h"
#include "model/ChannelCodec.h"
#include "model/FunctionSettings.h"
#include "model/ModelSignature.h"
#include "model/OptionLists.h"

#include <QCoreApplication>

#include <algorithm>

namespace zr515 {

namespace {
// Sizes each column by the display width of its widest cell, plus two spaces of gap. Rows may
// differ in length, and widths grow to fit the longest row.
QString table(const QList<QStringList> &rows, const QString &indent = {})
{
    QList<int> widths;
    for (const QStringList &row : rows)
        for (int c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.append(0);
            widths[c] = std::max(widths.at(c), DisplayWidth(row.at(c)));
        }
    QString text;
    for (const QStringList &row : rows) {
        QString line = indent;
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? PadToWidth(row.at(c), widths.at(c) + 2) : row.at(c);
        // The last cell is never padded, but empty cells before it still are, so trailing blanks
        // are trimmed off.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString boolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The key is plain Latin-1 and is quoted here; value must already be valid JSON.
QString member(const char *key, const QString &value)
{
    return quoted(QLatin1String(key)) + QStringLiteral(": ") + value;
}

// An empty channel gets only its number, counted from one, and empty: true.
QString channelJson(const RadioImage &image, int n)
{
    QStringList members{member("channel", QString::number(n + 1))};
    if (IsChannelEmpty(image, n)) {
        members << member("empty", boolText(true));
        return QStringLiteral("{") + members.join(QStringLiteral(", ")) + QStringLiteral("}");
    }
    const auto cell = [&](ChannelColumn column) { return ChannelCellText(image, n, column); };
    members << member("empty", boolText(false)) << member("rx", quoted(cell(ChannelColumn::Rx)))
            << member("tx", quoted(cell(ChannelColumn::Tx)))
            << member("decode", quoted(cell(ChannelColumn::Decode)))
            << member("encode", quoted(cell(ChannelColumn::Encode)))
            << member("power", quoted(cell(ChannelColumn::Power)))
            << member("spacing", quoted(cell(ChannelColumn::Spacing)))
            << member("scan", boolText(GetScanAdd(image, n)))
            << member("busyLock", quoted(cell(ChannelColumn::BusyLock)))
            << member("scramble", boolText(ScrambleOn(image, n)))
            << member("scrambleType", QString::number(ScrambleTypeIndex(image, n) + 1));
    return QStringLiteral("{") + members.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// Machine-readable output keeps the English texts: the translators are set
// aside while it is produced and put back afterwards.
class EnglishTexts
{
public:
    // Records whether the language was other than English on entry and switches only then, so the
    // destructor restores exactly what it changed, even on an early return.
    EnglishTexts()
        : m_chinese(!CliLanguageIsEnglish())
    {
        if (m_chinese)
            SetCliLanguage(true);
    }
    ~EnglishTexts()
    {
        if (m_chinese)
            SetCliLanguage(false);
    }
    // Copying is disabled because a copy would restore the language a second time.
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

private:
    bool m_chinese;
};
} // namespace

QString DumpText(const RadioImage &image)
{
    // The band line is followed by a blank line.
    QString text = Cli::tr("Band: %1").arg(BandText(image)) + QStringLiteral("\n\n");

    QList<QStringList> rows;
    QStringList header{ChannelNumberCaption()};
    for (int c = 0; c < ChannelColumnCount; ++c)
        header << ChannelColumnCaption(static_cast<ChannelColumn>(c));
    rows << header;
    // Every channel, empty ones included, gets a row numbered from one.
    for (int n = 0; n < ImageMap::ChannelCount; ++n) {
        QStringList row{QString::number(n + 1)};
        for (int c = 0; c < ChannelColumnCount; ++c)
            row << ChannelCellText(image, n, static_cast<ChannelColumn>(c));
        rows << row;
    }
    text += table(rows) + QLatin1Char('\n');

    QList<QStringList> settings;
    for (int i = 0; i < SettingCount; ++i) {
        const Setting setting = SettingAt(i).setting;
        settings << QStringList{SettingCaption(setting) + QLatin1Char(':'), SettingText(image, setting)};
    }
    text += Cli::tr("Function Setup") + QLatin1Char('\n') + table(settings, QStringLiteral("  ")) +
            QLatin1Char('\n');
    text +=
        Cli::tr("Key Setting") + QLatin1Char('\n') +
        table({{KeyCaption() + QLatin1Char(':'), KeyEntries().at(KeyIndex(image))}}, QStringLiteral("  "));
    return text;
}

QString DumpJson(const RadioImage &image)
{
    // Created before any text is produced, band.name included, so English applies to all of the
    // output; the language is restored when the function returns.
    const EnglishTexts english;
    BandState band;
    AnalyseModel(image, band);

    QString json = QStringLiteral("{\n");
    json +=
        QStringLiteral("  ") +
        member("band", QStringLiteral("{%1, %2, %3}")
                           .arg(member("name", quoted(band.name)), member("low", QString::number(band.low)),
                                member("high", QString::number(band.high)))) +
        QStringLiteral(",\n");
    json += QStringLiteral("  \"channels\": [\n");
    // A comma follows every element but the last, which keeps the JSON valid.
    for (int n = 0; n < ImageMap::ChannelCount; ++n)
        json += QStringLiteral("    ") + channelJson(image, n) +
                (n + 1 < ImageMap::ChannelCount ? QStringLiteral(",\n") : QStringLiteral("\n"));
    json += QStringLiteral("  ],\n  \"settings\": {\n");
    for (int i = 0; i < SettingCount; ++i) {
        const SettingInfo &info = SettingAt(i);
        // Checkbox settings become JSON booleans; the others use their displayed text.
        const QString value = info.checkBox ? boolText(SettingChecked(image, info.setting))
                                            : quoted(SettingText(image, info.setting));
        json += QStringLiteral("    ") + member(info.key, value) +
                (i + 1 < SettingCount ? QStringLiteral(",\n") : QStringLiteral("\n"));
    }
    json += QStringLiteral("  },\n  ") + member("key", quoted(KeyEntries().at(KeyIndex(image)))) +
            QStringLiteral("\n}\n");
    return json;
}

} // namespace zr515
