#pragma once

#include "platform/PortProber.h"

namespace zr515 {

// Test double: a fixed list of candidate names; names in `busy` fail to open.
// Records every name it was asked to open.
class FakePortProber : public PortProber
{
public:
    QStringList candidates() const override { return ports; }
    bool canOpen(const QString &name) override
    {
        opened << name;
        return !busy.contains(name);
    }

    QStringList ports;
    QStringList busy;
    QStringList opened;
};

} // namespace zr515
