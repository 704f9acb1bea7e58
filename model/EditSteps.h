#pragma once

#include <QCoreApplication>
#include <QString>

namespace zr515 {

// Names of the undo steps of channel edits, in the language in use when asked.
class EditSteps
{
    Q_DECLARE_TR_FUNCTIONS(EditSteps)

public:
    enum class Field { Rx, Tx, Decode, Encode, Power, Spacing, Scan, BusyLock, Scramble, ScrambleType };

    static QString channelField(int channel, Field field);
    static QString insertChannel(int channel) { return tr("Insert Channel %1").arg(channel); }
    static QString deleteChannel(int channel) { return tr("Delete Channel %1").arg(channel); }
    static QString copyChannel(int from, int to) { return tr("Copy Channel %1 to %2").arg(from).arg(to); }
    static QString frequencyCopy(int channel) { return tr("Frequency Copy Channel %1").arg(channel); }
    static QString toneCopy(int channel) { return tr("QT/DQT Copy Channel %1").arg(channel); }
};

} // namespace zr515
