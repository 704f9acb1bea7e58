/*
 * Installs the command line's language and keeps a flag recording which one is active.
 */
#include "cli/CliText.h"

#include "platform/Language.h"

namespace zr515 {

namespace {
// English until SetCliLanguage is called.
bool g_english = true;
} // namespace

void SetCliLanguage(bool english)
{
    InstallLanguage(english);
    g_english = english;
}

bool CliLanguageIsEnglish()
{
    return g_english;
}

} // namespace zr515
