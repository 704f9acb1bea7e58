#pragma once

#include "platform/PortProber.h"

namespace zr515 {

// Test double: a fixed list of candidate names. Names in `busy` fail to open
// for no reason given; the system refuses those in `inUse` (held elsewhere)
// and in `forbidden` (no permission). Records every name it was asked to open.
class FakePortProber : public PortProber
{
public:
    QStringList candidates() const override { return ports; }
    bool canOpen(const QString &name) override
    {
        opened << name;
        m_failure = PortOpenFailure::None;
        if (busy.contains(name))
            m_failure = PortOpenFailure::Other;
        else if (inUse.contains(name) || forbidden.contains(name))
            m_failure = PortOpenFailure::AccessDenied;
        return m_failure == PortOpenFailure::None;
    }

    QStringList ports;
    QStringList busy;
    QStringList inUse;
    QStringList forbidden;
    QStringList opened;

protected:
    PortOpenFailure lastFailure() const override { return m_failure; }
    PortRefusal diagnose(const QString &name) const override
    {
        return forbidden.contains(name) ? PortRefusal::NoPermission : PortRefusal::InUse;
    }

private:
    PortOpenFailure m_failure = PortOpenFailure::None;
};

} // namespace zr515
