/*
 * Imports, exports and prints the channel list. Each command first commits pending edits, so the
 * image includes a value still being typed. File choice and messages go through FileDialogs and
 * Prompter, and chooseFile turns a dialog exception into an error message. An import is parsed
 * against the current image and band, and it changes the document only through one Document::edit
 * call after any problems have been accepted. Export writes the CSV of the image, and printing
 * builds a preview that draws from a copy.
 */
#include "shell/ChannelExchangeCommands.h"

#include "exchange/ChannelCsv.h"
#include "exchange/ChannelSheet.h"
#include "exchange/ExchangeFile.h"
#include "model/Document.h"
#include "model/Product.h"
#include "platform/FileDialogs.h"
#include "platform/Prompter.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <exception>

namespace zr515 {

namespace {
// Two filters, CSV first, separated by ";;" as file dialogs expect.
QString csvFilter()
{
    return ChannelExchangeCommands::tr("Channel list(*.csv)") + QStringLiteral(";;") +
           ChannelExchangeCommands::tr("All file(*.*)");
}
} // namespace

ChannelExchangeCommands::ChannelExchangeCommands(Document &document, FileDialogs &dialogs, Prompter &prompter,
                                                 QWidget *window)
    : m_document(document)
    , m_dialogs(dialogs)
    , m_prompter(prompter)
    , m_window(window)
{
}

QString ChannelExchangeCommands::chooseFile(bool open, const QString &title, const QString &defaultName)
{
    // An exception becomes an error message and an empty path, which callers treat like Cancel.
    try {
        return m_dialogs.choose(open ? FileDialogKind::Open : FileDialogKind::Save, title, defaultName,
                                csvFilter());
    } catch (const std::exception &) {
        m_prompter.inform(PromptIcon::Error, AppTitle(), tr("Unknown error!"));
        return {};
    }
}

bool ChannelExchangeCommands::importChannels()
{
    // A value still being typed belongs to the channels the import replaces.
    m_document.commitPendingEdits();
    const QString path = chooseFile(true, tr("Import Channels"), QString());
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    QString error;
    if (!ReadExchangeFile(path, &bytes, &error)) {
        m_prompter.inform(PromptIcon::Error, AppTitle(), error);
        return false;
    }
    const ChannelImport result = ImportChannelsCsv(bytes, m_document.image(), m_document.band());
    const QString file = QDir::toNativeSeparators(path);
    const QString problems = result.problems.join(QLatin1Char('\n'));
    // An unreadable file is refused as a whole, with its problems listed.
    if (!result.readable) {
        m_prompter.inform(PromptIcon::Error, AppTitle(),
                          tr("%1 is not a channel list:").arg(file) + QLatin1Char('\n') + problems);
        return false;
    }
    if (result.hasProblems()) {
        const QString listed =
            tr("%1 has problems:").arg(file) + QLatin1Char('\n') + problems + QStringLiteral("\n\n");
        // Going on with no good channel at all would only empty the list.
        if (result.goodCount == 0) {
            m_prompter.inform(PromptIcon::Error, AppTitle(),
                              listed + tr("No channel in it can be imported."));
            return false;
        }
        // For example: "Import the 3 good channels?".
        const QString question = tr("Import the %1 good channels?").arg(result.goodCount);
        if (m_prompter.ask(PromptIcon::Warning, PromptButtons::OkCancel, AppTitle(), listed + question) !=
            PromptAnswer::Ok)
            return false;
    }
    // The image changes only here, after every refusal above has returned, so a declined or failed
    // import leaves the document untouched.
    m_document.edit([] { return tr("Import Channels"); }, EditScope::whole(),
                    [&result](RadioImage &image) { ApplyChannelImport(result, image); });
    return true;
}

bool ChannelExchangeCommands::exportChannels()
{
    m_document.commitPendingEdits();
    // completeBaseName drops only the last suffix: "my.radio.rdat" becomes "my.radio.csv".
    const QString name = QFileInfo(m_document.fileTitle()).completeBaseName() + QStringLiteral(".csv");
    const QString path = chooseFile(false, tr("Export Channels"), name);
    if (path.isEmpty())
        return false;
    QString error;
    if (WriteExchangeFile(path, ExportChannelsCsv(m_document.image()), &error))
        return true;
    m_prompter.inform(PromptIcon::Error, AppTitle(), error);
    return false;
}

void ChannelExchangeCommands::printSheet()
{
    m_document.commitPendingEdits();
    // The heading carries the file title, the band and today's date.
    const SheetHeading heading{m_document.fileTitle(), m_document.band(), QDate::currentDate()};
    const auto preview = makeSheetPreview(m_document.image(), heading, m_window);
    // The preview runs modally and is deleted when printSheet returns.
    preview->exec();
}

std::unique_ptr<QPrintPreviewDialog> ChannelExchangeCommands::makeSheetPreview(const RadioImage &image,
                                                                               const SheetHeading &heading,
                                                                               QWidget *parent)
{
    auto preview = std::make_unique<QPrintPreviewDialog>(parent);
    preview->setObjectName(QStringLiteral("SheetPreview"));
    preview->setWindowTitle(tr("Print Channel Sheet"));
    // The dialog draws from its own copy: the sheet shows the channels as
    // they were when it was opened.
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [image, heading](QPrinter *printer) {
                         // The page layout is set on each paint request, before the sheet is
                         // drawn.
                         SetSheetPageLayout(printer);
                         PrintChannelSheet(image, heading, printer);
                     });
    return preview;
}

} // namespace zr515
