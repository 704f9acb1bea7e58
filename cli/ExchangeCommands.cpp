// The commands that move channels between data files and other formats:
// export and import of the channel CSV, and the channel sheet as PDF.

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ImageFiles.h"
#include "exchange/ChannelCsv.h"
#include "exchange/ChannelSheet.h"
#include "exchange/ExchangeFile.h"
#include "model/ModelSignature.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace zr515 {

namespace {
// Name of the option that gives the file each of these commands writes.
const QString kOutput = QStringLiteral("output");

// Runs the model analysis on the image only to learn its band, which both import and the sheet
// heading use.
BandState BandOf(const RadioImage &image)
{
    BandState band;
    AnalyseModel(image, band);
    return band;
}
} // namespace

// Reads the data file named by the first positional and writes its channels as CSV to the --output
// path. A failure to read or write exits with ExitFile after the reason has been reported.
int RunExport(const Arguments &arguments, Console &console)
{
    const auto contents = LoadImageFile(arguments.positionals.at(0), console);
    if (!contents)
        return ExitFile;
    QString error;
    if (!WriteExchangeFile(arguments.value(kOutput), ExportChannelsCsv(contents->image), &error)) {
        console.error(error);
        return ExitFile;
    }
    return ExitSuccess;
}

// Lays the channels of the CSV over a copy of the image read from --base and saves the result to
// --output; the base file itself is only read.
int RunImport(const Arguments &arguments, Console &console)
{
    const QString csvPath = arguments.positionals.at(0);
    auto base = LoadImageFile(arguments.value(QStringLiteral("base")), console);
    if (!base)
        return ExitFile;
    QByteArray bytes;
    QString error;
    if (!ReadExchangeFile(csvPath, &bytes, &error)) {
        console.error(error);
        return ExitFile;
    }
    const ChannelImport result = ImportChannelsCsv(bytes, base->image, BandOf(base->image));
    const QString file = QDir::toNativeSeparators(csvPath);
    // Every problem is reported, prefixed with the CSV path, before deciding whether to write, so
    // the user sees all of them even when the import is refused.
    for (const QString &problem : result.problems)
        console.error(file + QStringLiteral(": ") + problem);
    if (!result.readable) {
        console.error(Cli::tr("%1 is not a channel list; nothing was written").arg(file));
        return ExitFile;
    }
    // When there are problems and no good channel, the import fails even with --skip-bad.
    if (result.hasProblems() && result.goodCount == 0) {
        console.error(Cli::tr("no channel of %1 can be imported; nothing was written").arg(file));
        return ExitFile;
    }
    // Any problem without --skip-bad refuses to write. With --skip-bad only the good channels go
    // in; for example, 14 good rows out of 16 gives "14 channels imported".
    if (result.hasProblems() && !arguments.isSet(QStringLiteral("skip-bad"))) {
        console.error(
            Cli::tr("nothing was written; --skip-bad imports the %1 good channels").arg(result.goodCount));
        return ExitFile;
    }
    // Changes only the in-memory base image; nothing reaches disk until SaveImageFile succeeds.
    ApplyChannelImport(result, base->image);
    if (!SaveImageFile(arguments.value(kOutput), *base, console))
        return ExitFile;
    console.result(Cli::tr("%1 channels imported").arg(result.goodCount));
    return ExitSuccess;
}

int RunSheet(const Arguments &arguments, Console &console)
{
    // Fonts and the PDF writer need the graphical application object; main()
    // creates one for this command.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        console.error(Cli::tr("the channel sheet cannot be drawn without fonts"));
        return ExitFile;
    }
    const QString path = arguments.positionals.at(0);
    const auto contents = LoadImageFile(path, console);
    if (!contents)
        return ExitFile;
    // The heading uses the file name without its directory, the band read from the image, and
    // today's date.
    const SheetHeading heading{QFileInfo(path).fileName(), BandOf(contents->image), QDate::currentDate()};
    QString error;
    if (!WriteChannelSheetPdf(contents->image, heading, arguments.value(kOutput), &error)) {
        console.error(error);
        return ExitFile;
    }
    return ExitSuccess;
}

} // namespace zr515
