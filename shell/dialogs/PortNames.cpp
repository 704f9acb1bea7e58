/*
 * Turns a port name into status-bar text, with one branch for COMn names and one for device paths.
 */
#include "shell/dialogs/PortNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zr515 {

QString ComPortStatusText(const QString &port, bool english)
{
    static const QRegularExpression windowsName(QStringLiteral("^COM(\\d+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = windowsName.match(port);
    if (match.hasMatch()) {
        // "com3" matches regardless of case and reads "COM3" in English; otherwise the translated
        // "Port %1" receives the digits, "3".
        if (english)
            return port.toUpper();
        return QCoreApplication::translate("PortNames", "Port %1", "numbered port").arg(match.captured(1));
    }
    QString device = port;
    // Only a leading /dev/ is cut; other paths stay whole.
    if (device.startsWith(QLatin1String("/dev/")))
        device.remove(0, 5);
    if (english)
        return device;
    return QCoreApplication::translate("PortNames", "Port %1", "device name").arg(device);
}

} // namespace zr515
