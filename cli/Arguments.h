#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace zr515 {

// One option a command accepts: "--name VALUE", "--name=VALUE", "-x VALUE"
// or a plain flag.
struct OptionDef
{
    QString name;    // without the dashes
    QChar shortName; // 0 when there is none
    bool takesValue = false;
    bool repeatable = false;
    bool required = false;
    QString valueName;         // shown in messages: "PORT"
    bool emptyAllowed = false; // an empty value means something ("" clears)
};

struct CommandSyntax
{
    QList<OptionDef> options;
    QStringList positionals; // names of the required positional arguments ("FILE")
};

// The command line after parsing: option values by long name, flags present
// with an empty value, positional arguments in order.
struct Arguments
{
    QMap<QString, QStringList> options;
    QStringList positionals;

    bool isSet(const QString &name) const { return options.contains(name); }
    QString value(const QString &name) const
    {
        const QStringList values = options.value(name);
        return values.isEmpty() ? QString() : values.last();
    }
    QStringList values(const QString &name) const { return options.value(name); }
};

// Parses what follows the command's name. On a usage error returns nothing
// and sets *error to a message in the installed language.
std::optional<Arguments> ParseArguments(const QStringList &arguments, const CommandSyntax &syntax,
                                        QString *error);

} // namespace zr515
