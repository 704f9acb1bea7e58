#pragma once

#include "model/BandState.h"
#include "model/RadioImage.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace zr515 {

// What the heading of a channel sheet names besides the channels.
struct SheetHeading
{
    QString fileName;  // shown as given, e.g. the file title "plan.rdat"
    BandState band;
    QDate date;
};

// The channel sheet in the current language: heading (file, band, date), the
// 16 channels as the grid shows them plus busy lock-out and scramble, the
// function settings and the key setting. Texts go through the translator
// installed when it is called.
QString ChannelSheetHtml(const RadioImage &image, const SheetHeading &heading);

// The sheet as a document whose font holds Chinese as well as Latin letters.
std::unique_ptr<QTextDocument> BuildChannelSheet(const RadioImage &image, const SheetHeading &heading);

// A4 portrait; printing the document adds its margins of 2 cm.
void SetSheetPageLayout(QPagedPaintDevice *device);

// Prints the sheet onto any paged device (a QPrinter behind a print preview,
// a QPdfWriter) in the device's own page layout.
void PrintChannelSheet(const RadioImage &image, const SheetHeading &heading, QPagedPaintDevice *device);

// The sheet as an A4 PDF with its fonts embedded.
QByteArray ChannelSheetPdf(const RadioImage &image, const SheetHeading &heading);

// Writes that PDF to a file; on failure returns false with the reason in `error`.
bool WriteChannelSheetPdf(const RadioImage &image, const SheetHeading &heading, const QString &fileName,
                          QString *error);

} // namespace zr515
