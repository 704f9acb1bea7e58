/*
 * Builds a printable channel sheet as HTML and renders it through a QTextDocument onto a paged
 * device or into PDF bytes. ChannelSheetHtml assembles the heading, the channel grid from
 * SheetContent's headers and rows, the function settings and the key setting. BuildChannelSheet
 * wraps that HTML in a document with the sheet font, and PrintChannelSheet prints it in whatever
 * layout the device has. ChannelSheetPdf gives an in-memory QPdfWriter the A4 layout and prints
 * onto it, and WriteChannelSheetPdf stores those bytes in a file.
 */
#include "exchange/ChannelSheet.h"

#include "exchange/ExchangeFile.h"
#include "exchange/SheetContent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

namespace zr515 {

namespace {
// Printing a text document adds margins of 2 cm inside the page's own, so
// the page itself has none.
constexpr qreal kMarginMm = 0;
constexpr qreal kFontPoints = 8;

// A font with Chinese glyphs comes first so that both languages print from
// one family; the others stand in where it is not installed.
QFont sheetFont()
{
    QFont font;
    // Qt tries the families in the order given, falling back to the later ones when the first is
    // not installed.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
    font.setPointSizeF(kFontPoints);
    return font;
}

// Wraps text in a tag after HTML-escaping it, so a "<" or "&" in a channel name stays text.
// Attributes are inserted as given, so only fixed strings go there. Example: cell("th", "Rx & Tx",
// kCentred) gives <th align="center">Rx &amp; Tx</th>.
QString cell(const QString &tag, const QString &text, const QString &attributes = QString())
{
    return QStringLiteral("<%1%3>%2</%1>").arg(tag, text.toHtmlEscaped(), attributes);
}

// The leading space lets the attribute follow the tag name directly in cell().
const QString kCentred = QStringLiteral(" align=\"center\"");

QString channelTable(const RadioImage &image)
{
    // The grid class ties this table to the bordered, shaded-header style rules in
    // ChannelSheetHtml.
    QString html = QStringLiteral("<table class=\"grid\" width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const QString &header : SheetContent::ChannelHeaders())
        html += cell(QStringLiteral("th"), header, kCentred);
    html += QStringLiteral("</tr>");
    // One table row per channel row from SheetContent, each cell centred like its header.
    for (const QStringList &row : SheetContent::ChannelRows(image)) {
        html += QStringLiteral("<tr>");
        for (const QString &text : row)
            html += cell(QStringLiteral("td"), text, kCentred);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Caption and value as two plain columns per setting, without the grid's borders or centring.
QString settingsTable(const QList<SheetContent::Setting> &settings)
{
    QString html = QStringLiteral("<table class=\"settings\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const auto &setting : settings)
        html += QStringLiteral("<tr>") + cell(QStringLiteral("td"), setting.caption)
                + cell(QStringLiteral("td"), setting.value) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}
} // namespace

QString ChannelSheetHtml(const RadioImage &image, const SheetHeading &heading)
{
    // For example a band named VHF with limits 136 and 174 reads "VHF 136-174 MHz". The upper
    // figure comes from upperLimit, not high.
    const QString band = QStringLiteral("%1 %2-%3 MHz")
                             .arg(heading.band.name)
                             .arg(heading.band.low)
                             .arg(heading.band.upperLimit);
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");
    // Each translated part is escaped on its own, and the non-breaking-space gap is added
    // afterwards so it stays markup.
    const QString facts =
        QCoreApplication::translate("ChannelSheet", "File: %1").arg(heading.fileName).toHtmlEscaped() + gap
        + QCoreApplication::translate("ChannelSheet", "Band: %1").arg(band).toHtmlEscaped() + gap
        + QCoreApplication::translate("ChannelSheet", "Date: %1").arg(heading.date.toString(Qt::ISODate)).toHtmlEscaped();

    // Collapsed borders give single grid lines, and nowrap keeps each channel's cells on one line.
    return QStringLiteral("<html><head><style>"
                          "table.grid { border-collapse: collapse; }"
                          "table.grid th, table.grid td { border: 1px solid #404040; }"
                          "table.grid td { white-space: nowrap; }"
                          "table.grid th { background-color: #e0e0e0; }"
                          "table.settings td { padding-right: 24px; }"
                          "</style></head><body>")
           + cell(QStringLiteral("h2"), QCoreApplication::translate("ChannelSheet", "ZR515 Channel Sheet"))
           + QStringLiteral("<p>%1</p>").arg(facts)
           + cell(QStringLiteral("h3"), QCoreApplication::translate("ChannelSheet", "Channel Information"))
           + channelTable(image)
           + cell(QStringLiteral("h3"), QCoreApplication::translate("ChannelSheet", "Function Setup"))
           + settingsTable(SheetContent::FunctionSettings(image))
           + cell(QStringLiteral("h3"), QCoreApplication::translate("ChannelSheet", "Key Setting"))
           + settingsTable({SheetContent::KeySetting(image)}) + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> BuildChannelSheet(const RadioImage &image, const SheetHeading &heading)
{
    auto document = std::make_unique<QTextDocument>();
    // The font is set before the HTML, which carries no font rules of its own, so all text uses
    // it.
    document->setDefaultFont(sheetFont());
    document->setHtml(ChannelSheetHtml(image, heading));
    return document;
}

void SetSheetPageLayout(QPagedPaintDevice *device)
{
    // All margins are zero because QTextDocument::print adds its own.
    device->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
}

void PrintChannelSheet(const RadioImage &image, const SheetHeading &heading, QPagedPaintDevice *device)
{
    // The document only lives for this call and is destroyed once printing ends.
    BuildChannelSheet(image, heading)->print(device);
}

QByteArray ChannelSheetPdf(const RadioImage &image, const SheetHeading &heading)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        SetSheetPageLayout(&writer);
        writer.setTitle(QCoreApplication::translate("ChannelSheet", "ZR515 Channel Sheet"));
        writer.setCreator(QStringLiteral("ZR515"));
        PrintChannelSheet(image, heading, &writer);
    }
    return buffer.data();
}

bool WriteChannelSheetPdf(const RadioImage &image, const SheetHeading &heading, const QString &fileName,
                          QString *error)
{
    // Any failure reported comes from WriteExchangeFile; building the PDF itself returns no error.
    return WriteExchangeFile(fileName, ChannelSheetPdf(image, heading), error);
}

} // namespace zr515
