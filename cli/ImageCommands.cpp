// The commands that work on data files only: dump and diff.

#include "cli/CliText.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/ImageFields.h"
#include "cli/ImageFiles.h"
#include "cli/ImageReport.h"

namespace zr515 {

// The format defaults to text; any value other than text or json is a usage error, raised before
// the file is read.
int RunDump(const Arguments &arguments, Console &console)
{
    const QString format = arguments.isSet(QStringLiteral("format"))
                               ? arguments.value(QStringLiteral("format"))
                               : QStringLiteral("text");
    if (format != QLatin1String("text") && format != QLatin1String("json"))
        return UsageError(console, Cli::tr("unknown format %1: use text or json").arg(format), "dump");
    const auto contents = LoadImageFile(arguments.positionals.at(0), console);
    if (!contents)
        return ExitFile;
    const QString text =
        format == QLatin1String("json") ? DumpJson(contents->image) : DumpText(contents->image);
    // Both dumps end with a newline, so the last character is dropped.
    console.result(text.chopped(1)); // result() ends the line itself
    return ExitSuccess;
}

// Compares the whole image up to ImageMap::Size, printing one line per difference. The exit status
// alone tells a script whether the files differ: ExitSuccess when they match, ExitDifferences
// otherwise.
int RunDiff(const Arguments &arguments, Console &console)
{
    const auto a = LoadImageFile(arguments.positionals.at(0), console);
    if (!a)
        return ExitFile;
    const auto b = LoadImageFile(arguments.positionals.at(1), console);
    if (!b)
        return ExitFile;
    const QList<Difference> differences = CompareImages(a->image, b->image, ImageMap::Size);
    for (const Difference &difference : differences)
        console.result(DifferenceLine(difference));
    return differences.isEmpty() ? ExitSuccess : ExitDifferences;
}

} // namespace zr515
