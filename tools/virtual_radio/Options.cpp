/*
 * Turns the virtual radio's command line into VirtualRadioOptions using QCommandLineParser. Plain
 * flags are declared one by one. The numeric fault options come from a table that pairs each
 * option's name and help text with a pointer to the Faults field it sets, so one loop both
 * registers them and stores their values. On a parse error, on help, or on a non-numeric value, it
 * prints a message, sets *exitCode and returns nothing.
 */
#include "tools/virtual_radio/Options.h"

#include <QCommandLineParser>

#include <cstdio>

namespace zr515 {

namespace {
struct BlockOption
{
    const char *name;
    const char *help;
    // A pointer to an int member, so one loop can assign any of these Faults fields through
    // options.faults.*field.
    int RadioCore::Faults::*field;
};

// The parse loop uses one index for both blockOptions and this table, so the order of entries must
// stay as they were appended.
const BlockOption kBlockOptions[] = {
    {"wrong-handshake", "Answer the first N handshakes with NAK.", &RadioCore::Faults::wrongHandshakes},
    {"silent-handshake", "Ignore the first N handshakes.", &RadioCore::Faults::silentHandshakes},
    {"late-block", "Answer block K (0-based, per session) late.", &RadioCore::Faults::lateBlock},
    {"late-ms", "Delay of the late answer in ms (default 1500).", &RadioCore::Faults::lateMs},
    {"garbage-block", "Answer block K with bytes of the wrong kind.", &RadioCore::Faults::garbageBlock},
    {"shift-block", "Answer read request K with the next block's address.", &RadioCore::Faults::shiftedBlock},
    {"out-of-range-block", "Answer read request K with address 0x03F0.", &RadioCore::Faults::outOfRangeBlock},
    {"hangup-block", "Close the line instead of answering block K.", &RadioCore::Faults::hangUpBlock},
};
} // namespace

std::optional<VirtualRadioOptions> ParseVirtualRadioOptions(const QStringList &arguments,
                                                            int *exitCode)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated ZR515 radio on a pseudo-terminal. Prints the terminal's path as its "
        "first line; point the program's COM port at it."));
    parser.addHelpOption();
    const QCommandLineOption load(QStringLiteral("load"), QStringLiteral("Memory from a .rdat file."),
                                  QStringLiteral("file"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Save memory to a .rdat file after each write and at exit."),
                                  QStringLiteral("file"));
    const QCommandLineOption pace(QStringLiteral("pace"),
                                  QStringLiteral("Move bytes at the wire's speed (9600 baud, 10 bits a byte)."));
    const QCommandLineOption vhf(QStringLiteral("vhf"), QStringLiteral("Identify as a VHF radio."));
    const QCommandLineOption uhf(QStringLiteral("uhf"), QStringLiteral("Identify as a UHF radio."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    parser.addOptions({load, save, pace, vhf, uhf, silent});
    QList<QCommandLineOption> blockOptions;
    for (const BlockOption &o : kBlockOptions) {
        blockOptions.append(QCommandLineOption(QLatin1String(o.name), QLatin1String(o.help),
                                               QStringLiteral("n")));
        parser.addOption(blockOptions.last());
    }
    // parse() reports unknown options and missing values without exiting; the program then stops
    // with code 2.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        *exitCode = 2;
        return std::nullopt;
    }
    // parse(), unlike process(), does not act on --help, so help is printed here and the program
    // stops with code 0.
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qPrintable(parser.helpText()));
        *exitCode = 0;
        return std::nullopt;
    }

    VirtualRadioOptions options;
    options.loadPath = parser.value(load);
    options.savePath = parser.value(save);
    options.pace = parser.isSet(pace);
    // vhf stays unset unless --vhf or --uhf is given. When both are given, --vhf wins, because the
    // stored value is simply whether --vhf is set.
    if (parser.isSet(vhf) || parser.isSet(uhf))
        options.vhf = parser.isSet(vhf);
    options.faults.silent = parser.isSet(silent);
    // Only options that were given are stored, so the rest keep the Faults defaults: -1 for every
    // block, 1500 for late-ms. A value such as "x" fails toInt and stops with code 2; any integer,
    // negative included, is accepted.
    for (int i = 0; i < blockOptions.size(); ++i) {
        if (!parser.isSet(blockOptions.at(i)))
            continue;
        bool ok = false;
        const int value = parser.value(blockOptions.at(i)).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "--%s needs a number\n", kBlockOptions[i].name);
            *exitCode = 2;
            return std::nullopt;
        }
        options.faults.*(kBlockOptions[i].field) = value;
    }
    return options;
}

} // namespace zr515
