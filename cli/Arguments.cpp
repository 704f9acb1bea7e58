/*
 * Parses a command's arguments against a CommandSyntax, sorting each word into a positional, the
 * "--" that ends options, or an option found by its long or one-letter name. A value comes inline
 * after "=" or from the next word, and values are collected under the option's long name, so a
 * repeated option appends. After the loop it checks that required options are present and that the
 * number of positionals is exact. The first problem found returns nothing and sets *error.
 */
#include "cli/Arguments.h"

#include "cli/CliText.h"

namespace zr515 {

namespace {
// Searches the options in order by long name, and the first match wins.
const OptionDef *findLong(const CommandSyntax &syntax, const QString &name)
{
    for (const OptionDef &option : syntax.options)
        if (option.name == name)
            return &option;
    return nullptr;
}

const OptionDef *findShort(const CommandSyntax &syntax, QChar name)
{
    // Options without a short name hold a null QChar, so they never match here.
    for (const OptionDef &option : syntax.options)
        if (!option.shortName.isNull() && option.shortName == name)
            return &option;
    return nullptr;
}

QString shown(const OptionDef &option)
{
    return QStringLiteral("--") + option.name;
}
} // namespace

std::optional<Arguments> ParseArguments(const QStringList &arguments, const CommandSyntax &syntax,
                                        QString *error)
{
    Arguments parsed;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // A lone "-" is positional, and so is every word after "--", even one starting with a
        // dash.
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            parsed.positionals << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }

        const OptionDef *option = nullptr;
        std::optional<QString> inlineValue;
        // "--port=COM3" gives the name "port" and the inline value "COM3". "--port=" gives an
        // empty inline value, which still counts as given.
        if (argument.startsWith(QLatin1String("--"))) {
            QString name = argument.mid(2);
            const qsizetype equals = name.indexOf(QLatin1Char('='));
            if (equals >= 0) {
                inlineValue = name.mid(equals + 1);
                name = name.left(equals);
            }
            option = findLong(syntax, name);
        } else if (argument.size() == 2) {
            option = findShort(syntax, argument.at(1));
        }
        if (!option) {
            *error = Cli::tr("unknown option %1").arg(argument);
            return std::nullopt;
        }
        // A plain flag written as "--verify=1" is refused rather than silently ignored.
        if (!option->takesValue && inlineValue) {
            *error = Cli::tr("%1 takes no value").arg(shown(*option));
            return std::nullopt;
        }
        QString value;
        if (option->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // The next word is consumed as the value even when it starts with a dash, so
                // "--port --verify" sets port to "--verify".
                value = arguments.at(++i);
            } else {
                *error = Cli::tr("%1 needs a value (%2)").arg(shown(*option), option->valueName);
                return std::nullopt;
            }
            // An empty value, inline or separate, gets the same message as a missing one unless
            // the option allows it.
            if (value.isEmpty() && !option->emptyAllowed) {
                *error = Cli::tr("%1 needs a value (%2)").arg(shown(*option), option->valueName);
                return std::nullopt;
            }
        }
        if (parsed.options.contains(option->name) && !option->repeatable) {
            *error = Cli::tr("%1 may be given only once").arg(shown(*option));
            return std::nullopt;
        }
        // A flag stores one empty string, so isSet sees it while value() returns empty.
        parsed.options[option->name] << value;
    }

    for (const OptionDef &option : syntax.options) {
        if (option.required && !parsed.options.contains(option.name)) {
            *error = Cli::tr("missing %1 %2").arg(shown(option), option.valueName);
            return std::nullopt;
        }
    }
    // Names the first positional that is missing. With syntax {"A.rdat","B.rdat"} and one word
    // given, the message names B.rdat.
    if (parsed.positionals.size() < syntax.positionals.size()) {
        *error = Cli::tr("missing %1").arg(syntax.positionals.at(parsed.positionals.size()));
        return std::nullopt;
    }
    if (parsed.positionals.size() > syntax.positionals.size()) {
        *error = Cli::tr("unexpected argument %1").arg(parsed.positionals.at(syntax.positionals.size()));
        return std::nullopt;
    }
    return parsed;
}

} // namespace zr515
