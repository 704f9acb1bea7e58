/*
 * Builds the translated undo-step name for one field of a channel. The lookup happens on each
 * call, so the name follows whatever language is current.
 */
#include "model/EditSteps.h"

namespace zr515 {

QString EditSteps::channelField(int channel, Field field)
{
    switch (field) {
    case Field::Rx:
        return tr("Channel %1 RX Frequency").arg(channel);
    case Field::Tx:
        return tr("Channel %1 TX Frequency").arg(channel);
    case Field::Decode:
        return tr("Channel %1 Decode").arg(channel);
    case Field::Encode:
        return tr("Channel %1 Encode").arg(channel);
    case Field::Power:
        return tr("Channel %1 Tx Power").arg(channel);
    case Field::Spacing:
        return tr("Channel %1 Channel Spacing").arg(channel);
    case Field::Scan:
        return tr("Channel %1 Scan Add").arg(channel);
    case Field::BusyLock:
        return tr("Channel %1 Busy Channel Lock-out").arg(channel);
    case Field::Scramble:
        return tr("Channel %1 Scramble").arg(channel);
    case Field::ScrambleType:
        return tr("Channel %1 Scramble Type").arg(channel);
    }
    // Reached only for a Field value outside the enum, and gives an empty name.
    return {};
}

} // namespace zr515
