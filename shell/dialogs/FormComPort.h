#pragma once

#include "model/AppState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

class PortProber;

// Chooses the serial port for programming. Lists only the ports that open
// right now, under the names the system gives them. When state.comPort is not
// among them the first listed port becomes state.comPort at once, so a stale
// choice never survives the dialog, even if it is cancelled.
class FormComPort : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormComPort)

public:
    FormComPort(AppState &state, PortProber &prober, QWidget *parent = nullptr);

private:
    void CommandOK_Click();

    AppState &m_state;

    QLabel *m_LabelComPort;
    QComboBox *m_ComboComPort;
    QPushButton *m_CommandOK;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
