#pragma once

#include "model/RadioImage.h"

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

// The one shared state of the running program. main() owns the only instance
// and hands it by reference to every window and command; tests build their own.
struct AppState
{
    RadioImage image;
    SoftwareData software{};

    bool isEnglish = false;
    QString comPort;  // system port name ("COM1", "/dev/ttyUSB0")

    QString currentFilePath;
    QString fileTitle = QStringLiteral("new.rdat");

    BandState band;

    bool modelChanged = false;
    bool languageChanged = false;
    int childWindowState = 0;  // 0 normal, 1 minimised, 2 maximised

    bool channelWindowOpen = false;
    bool optionWindowOpen = false;
    bool keyWindowOpen = false;
    bool channelEditWindowOpen = false;
    bool processWindowOpen = false;

    bool isReadTransfer = false;
    bool transferSucceeded = false;

    QString savedPassword;
    QString savedNewPassword;
    bool savedNewPasswordChecked = false;

    bool channelDataChanged = false;
    bool gridDataChanged = false;
    int selectedRow = 0;
    int selectedColumn = 0;

    int popupHoldTicks = 0;
};

} // namespace zr515
