#pragma once

#include <QCoreApplication>

namespace zr515 {

// The translation context of the command line's own texts: Cli::tr("...").
class Cli
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// Installs the English or the Chinese texts and remembers which.
void SetCliLanguage(bool english);
bool CliLanguageIsEnglish();

// What the process returns; scripts rely on these numbers.
enum ExitCode {
    ExitSuccess = 0,
    ExitDifferences = 1,
    ExitUsage = 2,
    ExitFile = 3,
    ExitRadio = 4,
};

} // namespace zr515
