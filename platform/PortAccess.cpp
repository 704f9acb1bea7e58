/*
 * Turns a refused serial-port open into a two-line user message, what is wrong and then how to fix
 * it, both translated in the "PortAccess" context. The one-argument message diagnoses the refusal
 * itself and then delegates to the two-argument form.
 */
#include "platform/PortAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace zr515 {

PortRefusal DiagnosePortRefusal(const QString &portName)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(portName);
    // Only an access() failure with EACCES counts as no permission; success, a missing device or
    // any other error falls through to InUse, as does every non-Unix system.
    if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES)
        return PortRefusal::NoPermission;
#else
    Q_UNUSED(portName);
#endif
    return PortRefusal::InUse;
}

QString PortAccessGroup(const QString &portName)
{
    const QString group = QFileInfo(portName).group();
    // An empty or root owner names no group a user could join, so dialout is suggested instead.
    if (group.isEmpty() || group == QLatin1String("root"))
        return QStringLiteral("dialout");
    return group;
}

QString PortPermissionFix(const QString &group)
{
    return QCoreApplication::translate("PortAccess",
                                       "Add your user to the group \"%1\" (for example: "
                                       "sudo usermod -aG %1 $USER), then log out and log in again.")
        .arg(group);
}

QString PortInUseFix()
{
    return QCoreApplication::translate("PortAccess", "Close that program, then try again.");
}

QString PortAccessDeniedMessage(const QString &portName)
{
    return PortAccessDeniedMessage(portName, DiagnosePortRefusal(portName));
}

QString PortAccessDeniedMessage(const QString &portName, PortRefusal refusal)
{
    if (refusal == PortRefusal::InUse) {
        return QCoreApplication::translate("PortAccess", "The serial port %1 is in use by another program.")
                   .arg(portName) +
               QLatin1Char('\n') + PortInUseFix();
    }
    return QCoreApplication::translate("PortAccess", "You have no permission to use the serial port %1.")
               .arg(portName) +
           QLatin1Char('\n') + PortPermissionFix(PortAccessGroup(portName));
}

} // namespace zr515
