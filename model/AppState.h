#pragma once

#include <QString>

namespace zr515 {

// The running program's state that is not the configuration itself: the
// settings in force and what the windows share with each other. The
// configuration lives in Document. main() owns the only instance and hands it
// by reference to the windows and commands that need it; tests build their own.
struct AppState
{
    bool isEnglish = false;
    QString comPort;  // system port name ("COM1", "/dev/ttyUSB0")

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

    // The channel the grid selected last (1..16) and its column; the channel
    // edit window and the grid's shortcuts act on it.
    int selectedRow = 0;
    int selectedColumn = 0;
};

} // namespace zr515
