/*
 * Holds the table of command-line commands, each with a name, a synopsis, a syntax builder and a
 * run function, and carries a command line through it. RunCli first strips the options every
 * command knows from anywhere before "--" and installs the language. It then answers help or
 * version, or takes the first remaining word as the command, parses the rest against that
 * command's syntax and passes the result to the command's run function. Usage problems go through
 * usageError, which prints the message and a synopsis and returns ExitUsage. CommandNeedsGui
 * repeats the same stripping to tell whether the command is sheet.
 */
#include "cli/Commands.h"

#include "cli/CliText.h"
#include "cli/Console.h"
#include "model/Product.h"

namespace zr515 {

namespace {
const QString Program = QStringLiteral("zr515-cli");

// The braced values follow OptionDef's field order: name, shortName, takesValue, repeatable,
// required, valueName. emptyAllowed keeps its default of false.
OptionDef flag(const char *name, QChar shortName = {})
{
    return {QLatin1String(name), shortName, false, false, false, {}};
}

// The parameters list required before repeatable, while OptionDef holds repeatable first; the
// initialiser below puts them in OptionDef's order.
OptionDef valued(const char *name, const char *valueName, bool required, bool repeatable = false,
                  QChar shortName = {})
{
    return {QLatin1String(name), shortName, true, repeatable, required, QLatin1String(valueName)};
}

// A value that may be empty: an empty new password clears the radio's.
OptionDef emptyAllowed(OptionDef option)
{
    option.emptyAllowed = true;
    return option;
}

// Synopsis and syntax are built by lambdas each time they are asked for. The entries' order is the
// order of the usage text, and RunCli takes the first entry whose name matches.
const QList<Command> kCommands = {
    {"ports", [] { return QStringLiteral("ports [--probe] [--port PORT ...]"); },
     [] {
         return CommandSyntax{{flag("probe"), valued("port", "PORT", false, true)}, {}};
     },
     RunPorts},
    {"read", [] { return QStringLiteral("read --port PORT -o OUT.rdat"); },
     [] {
         return CommandSyntax{
             {valued("port", "PORT", true), valued("output", "OUT.rdat", true, false, QLatin1Char('o'))}, {}};
     },
     RunRead},
    {"write",
     [] {
         return QStringLiteral("write --port PORT [--port PORT ...] [--new-password TEXT] "
                               "[--force-band] [--verify] FILE.rdat");
     },
     [] {
         // --port may repeat so that one image is written to several radios. --new-password may be
         // given empty.
         return CommandSyntax{{valued("port", "PORT", true, true),
                              emptyAllowed(valued("new-password", "TEXT", false)), flag("force-band"),
                              flag("verify")},
                             {QStringLiteral("FILE.rdat")}};
     },
     RunWrite},
    {"verify", [] { return QStringLiteral("verify --port PORT FILE.rdat"); },
     [] {
         return CommandSyntax{{valued("port", "PORT", true)}, {QStringLiteral("FILE.rdat")}};
     },
     RunVerify},
    {"dump", [] { return QStringLiteral("dump FILE.rdat [--format text|json]"); },
     [] {
         return CommandSyntax{{valued("format", "text|json", false)}, {QStringLiteral("FILE.rdat")}};
     },
     RunDump},
    {"diff", [] { return QStringLiteral("diff A.rdat B.rdat"); },
     [] {
         return CommandSyntax{{}, {QStringLiteral("A.rdat"), QStringLiteral("B.rdat")}};
     },
     RunDiff},
    {"export", [] { return QStringLiteral("export FILE.rdat -o CHANNELS.csv"); },
     [] {
         return CommandSyntax{{valued("output", "CHANNELS.csv", true, false, QLatin1Char('o'))},
                             {QStringLiteral("FILE.rdat")}};
     },
     RunExport},
    {"import", [] { return QStringLiteral("import CHANNELS.csv --base FILE.rdat -o OUT.rdat [--skip-bad]"); },
     [] {
         return CommandSyntax{{valued("base", "FILE.rdat", true),
                              valued("output", "OUT.rdat", true, false, QLatin1Char('o')), flag("skip-bad")},
                             {QStringLiteral("CHANNELS.csv")}};
     },
     RunImport},
    {"sheet", [] { return QStringLiteral("sheet FILE.rdat -o SHEET.pdf [--language en|zh]"); },
     [] {
         // sheet's synopsis shows --language, yet its syntax omits it, because takeGlobalOptions
         // removes --language before the command's arguments are parsed.
         return CommandSyntax{{valued("output", "SHEET.pdf", true, false, QLatin1Char('o'))},
                             {QStringLiteral("FILE.rdat")}};
     },
     RunSheet},
};

QString usageText()
{
    // Lists --help and --version first, then each command's synopsis in table order.
    QString text = Cli::tr("Usage:") + QLatin1Char('\n');
    text += QStringLiteral("  %1 --help | --version\n").arg(Program);
    for (const Command &command : kCommands)
        text += QStringLiteral("  %1 %2\n").arg(Program, command.synopsis());
    return text;
}

QString helpText()
{
    QString text =
        Cli::tr("Reads, writes, verifies and compares ZR515 radios and data files.") + QLatin1Char('\n') +
        Cli::tr("Exports and imports their channels as CSV and prints them on a PDF channel sheet.") +
        QStringLiteral("\n\n");
    text += usageText() + QLatin1Char('\n');
    text += Cli::tr("Options for every command:") + QLatin1Char('\n');
    text += QStringLiteral("  --language en|zh  ") + Cli::tr("language of the messages (default en)") +
            QLatin1Char('\n');
    text += QStringLiteral("  --quiet, -q       ") + Cli::tr("print nothing but errors") + QLatin1Char('\n');
    text += QLatin1Char('\n') +
            Cli::tr("Exit status: 0 success, 1 differences found, 2 usage error, "
                    "3 file error, 4 radio error.") +
            QLatin1Char('\n');
    return text;
}

struct GlobalOptions
{
    bool help = false;
    bool version = false;
    bool quiet = false;
    QString language = QStringLiteral("en");
    QString error;
};

// Takes the options every command knows out of the list, wherever they stand
// before a "--".
GlobalOptions takeGlobalOptions(QStringList &arguments)
{
    GlobalOptions options;
    // i advances only past words that are kept. A recognised option is removed in place, so the
    // next word slides into position i: ["write","-q","--port","COM3"] becomes
    // ["write","--port","COM3"].
    for (int i = 0; i < arguments.size();) {
        const QString argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--version")) {
            options.version = true;
        } else if (argument == QLatin1String("--quiet") || argument == QLatin1String("-q")) {
            options.quiet = true;
        } else if (argument == QLatin1String("--language")) {
            // A trailing --language with no value records the error and removes only that word.
            if (i + 1 >= arguments.size()) {
                options.error = Cli::tr("--language needs a value (en or zh)");
                arguments.removeAt(i);
                continue;
            }
            // The next word is taken whatever it is and checked after the loop, so "--language fr"
            // yields "unknown language fr".
            options.language = arguments.at(i + 1);
            arguments.remove(i, 2);
            continue;
        } else if (argument.startsWith(QLatin1String("--language="))) {
            // mid(11) skips the 11 characters of "--language=".
            options.language = argument.mid(11);
        } else {
            ++i;
            continue;
        }
        arguments.removeAt(i);
    }
    // Checked once after the loop, so when --language appears several times the last one wins. A
    // missing-value error takes precedence.
    if (options.error.isEmpty() && options.language != QLatin1String("en") &&
        options.language != QLatin1String("zh"))
        options.error = Cli::tr("unknown language %1: use en or zh").arg(options.language);
    return options;
}

int usageError(Console &console, const QString &message, const QString &synopsis = {})
{
    console.error(Program + QStringLiteral(": ") + message);
    if (synopsis.isEmpty())
        console.error(usageText().trimmed());
    else
        console.error(Cli::tr("Usage:") + QStringLiteral(" ") + Program + QLatin1Char(' ') + synopsis);
    return ExitUsage;
}
} // namespace

const QList<Command> &AllCommands()
{
    return kCommands;
}

// A null or unknown command name falls back to the full usage text instead of one synopsis.
int UsageError(Console &console, const QString &message, const char *command)
{
    for (const Command &entry : kCommands)
        if (command && qstrcmp(entry.name, command) == 0)
            return usageError(console, message, entry.synopsis());
    return usageError(console, message);
}

bool CommandNeedsGui(const QStringList &commandLine)
{
    // Returns true only for sheet, and only when the global options parse cleanly and ask for
    // neither help nor version: the same checks RunCli makes before it runs a command.
    QStringList arguments = commandLine;
    const GlobalOptions global = takeGlobalOptions(arguments);
    return global.error.isEmpty() && !global.help && !global.version && !arguments.isEmpty() &&
           arguments.first() == QLatin1String("sheet");
}

int RunCli(const QStringList &commandLine, std::FILE *out, std::FILE *err)
{
    QStringList arguments = commandLine;
    const GlobalOptions global = takeGlobalOptions(arguments);
    // Every language other than "zh" selects English, so a rejected one such as "fr" leads to
    // English output from here on.
    SetCliLanguage(global.language != QLatin1String("zh"));
    Console console(out, err, global.quiet);
    if (!global.error.isEmpty())
        return usageError(console, global.error);

    // Help and version are asked for; --quiet does not hide them.
    Console answer(out, err, false);
    // Help is checked before version, so "--help --version" prints only the help.
    if (global.help) {
        answer.result(helpText().trimmed());
        return ExitSuccess;
    }
    if (global.version) {
        answer.result(Program + QLatin1Char(' ') + VersionText());
        return ExitSuccess;
    }
    if (arguments.isEmpty())
        return usageError(console, Cli::tr("no command given"));

    // The command is the first word left after the global options are removed, so "-q read …" and
    // "read -q …" both run read.
    const QString name = arguments.takeFirst();
    for (const Command &command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        QString error;
        const auto parsed = ParseArguments(arguments, command.arguments(), &error);
        if (!parsed)
            return usageError(console, error, command.synopsis());
        // The command's own exit code is returned unchanged.
        return command.run(*parsed, console);
    }
    return usageError(console, Cli::tr("unknown command %1").arg(name));
}

} // namespace zr515
