/*
 * Lists the serial ports that open right now and sorts the refused ones by reason. availablePorts
 * drives the virtual candidates() and canOpen(), reads lastFailure() right after each failed
 * canOpen() and asks diagnose() only about AccessDenied; the refused lists it fills are what
 * refusedPorts returns until the next call.
 */
#include "platform/PortProber.h"

#include "platform/SerialPort.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace zr515 {

namespace {
// Splits "ttyUSB10" into the text before the trailing number and the number.
void splitTrailingNumber(const QString &name, QString *stem, qlonglong *number, bool *hasNumber)
{
    // Walks back over trailing digits: "ttyUSB10" gives stem "ttyUSB" and 10, while "COM" gives no
    // number.
    int start = name.size();
    while (start > 0 && name.at(start - 1).isDigit())
        --start;
    *stem = name.left(start);
    *hasNumber = start < name.size();
    *number = *hasNumber ? QStringView(name).mid(start).toLongLong() : 0;
}
} // namespace

QStringList PortProber::availablePorts()
{
    QStringList ports;
    m_noPermission.clear();
    m_inUse.clear();
    for (const QString &name : candidates()) {
        // A name already sorted into any list is tried only once; failures other than AccessDenied
        // leave the name out of every list.
        if (ports.contains(name) || m_noPermission.contains(name) || m_inUse.contains(name))
            continue;
        if (canOpen(name))
            ports << name;
        else if (lastFailure() == PortOpenFailure::AccessDenied)
            (diagnose(name) == PortRefusal::NoPermission ? m_noPermission : m_inUse) << name;
    }
    return ports;
}

QStringList PortProber::refusedPorts(PortRefusal refusal) const
{
    return refusal == PortRefusal::NoPermission ? m_noPermission : m_inUse;
}

bool PortNameLessThan(const QString &a, const QString &b)
{
    QString stemA;
    QString stemB;
    qlonglong numberA = 0;
    qlonglong numberB = 0;
    bool hasA = false;
    bool hasB = false;
    splitTrailingNumber(a, &stemA, &numberA, &hasA);
    splitTrailingNumber(b, &stemB, &numberB, &hasB);
    const int byStem = QString::compare(stemA, stemB, Qt::CaseInsensitive);
    if (byStem != 0)
        return byStem < 0;
    // With equal stems a bare name comes first; equal numbers such as ttyS01 and ttyS1 fall back
    // to plain text order, so the order stays strict.
    if (hasA != hasB)
        return !hasA;
    if (numberA != numberB)
        return numberA < numberB;
    return a < b;
}

SystemPortProber::SystemPortProber(QStringList extraPorts)
    : m_extraPorts(std::move(extraPorts))
{
}

QStringList SystemPortProber::candidates() const
{
    QStringList names;
#ifdef Q_OS_WIN
    // Windows names its ports COMn; USB adapters may not be reported at once,
    // so every number is tried.
    constexpr int highestComPort = 99;
    for (int n = 1; n <= highestComPort; ++n)
        names << QStringLiteral("COM%1").arg(n);
#else
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        if (!names.contains(info.systemLocation()))
            names << info.systemLocation();
    }
    // Sorted with PortNameLessThan, so ttyS9 precedes ttyS10; the extra names are appended
    // afterwards, unsorted.
    std::sort(names.begin(), names.end(), PortNameLessThan);
#endif
    for (const QString &extra : m_extraPorts) {
        if (!extra.isEmpty() && !names.contains(extra))
            names << extra;
    }
    return names;
}

bool SystemPortProber::canOpen(const QString &name)
{
    QSerialPort port;
    port.setPortName(name);
    // The failure reason is kept for lastFailure(); on success it is reset to None.
    if (!port.open(QIODevice::ReadWrite)) {
        m_lastFailure = OpenFailureOf(port.error());
        return false;
    }
    port.close();
    m_lastFailure = PortOpenFailure::None;
    return true;
}

} // namespace zr515
