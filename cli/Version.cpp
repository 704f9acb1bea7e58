#include "cli/Commands.h"

namespace zr515 {

// The build passes the project's version; this is its only use.
QString CliVersion()
{
    return QStringLiteral(ZR515_CLI_VERSION);
}

} // namespace zr515
