#pragma once

#include <QString>

namespace zr515 {

// Band limits derived from the model signature; frequencies are clamped to them.
struct BandState
{
    QString name = QStringLiteral("UHF");
    int low = 400;         // MHz
    int high = 470;        // MHz, nominal upper edge (receive limit)
    int upperLimit = 470;  // MHz, transmit limit and the edge shown to the user

    bool operator==(const BandState &o) const
    {
        return name == o.name && low == o.low && high == o.high && upperLimit == o.upperLimit;
    }
};

} // namespace zr515
