#pragma once

#include "platform/PortAccess.h"

#include <QStringList>

namespace zr515 {

// Finds the serial ports the programming cable can use. Ports keep the names
// the system gives them ("COM3" on Windows, "/dev/ttyUSB0" elsewhere).
class PortProber
{
public:
    virtual ~PortProber() = default;

    // Every name worth trying, in the order the user should see them.
    virtual QStringList candidates() const = 0;
    // Opens the port and closes it again at once; false when it is absent,
    // held by another program or not accessible.
    virtual bool canOpen(const QString &name) = 0;

    // The candidates that open right now, in candidate order.
    QStringList availablePorts();
    // The candidates the last availablePorts() found refused for that reason
    // (no permission, or held elsewhere), in candidate order.
    QStringList refusedPorts(PortRefusal refusal) const;

protected:
    // Why the last canOpen() that returned false failed.
    virtual PortOpenFailure lastFailure() const { return PortOpenFailure::Other; }
    virtual PortRefusal diagnose(const QString &name) const { return DiagnosePortRefusal(name); }

private:
    QStringList m_noPermission;
    QStringList m_inUse;
};

// Orders device names so that numbered devices follow their number:
// ttyS2 before ttyS10, ttyS9 before ttyUSB0.
bool PortNameLessThan(const QString &a, const QString &b);

// The real ports: on Windows COM1 to COM99, elsewhere the devices the system
// reports, followed by extra names given by the user (a pseudo-terminal of
// the virtual radio, for instance).
class SystemPortProber : public PortProber
{
public:
    explicit SystemPortProber(QStringList extraPorts = {});

    QStringList candidates() const override;
    bool canOpen(const QString &name) override;

protected:
    PortOpenFailure lastFailure() const override { return m_lastFailure; }

private:
    QStringList m_extraPorts;
    PortOpenFailure m_lastFailure = PortOpenFailure::None;
};

} // namespace zr515
