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
// choice never survives the dialog, even if it is cancelled. Below the list a
// note says when no port opens at all, and which ports the system refused
// and how to fix that.
class FormComPort : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormComPort)

public:
    FormComPort(AppState &state, PortProber &prober, QWidget *parent = nullptr);

private:
    // The note below the list; empty when all is well.
    static QString portNote(const QStringList &ports, const PortProber &prober);
    void CommandOK_Click();

    AppState &m_state;

    QLabel *m_LabelComPort;
    QLabel *m_LabelPortNote;
    QComboBox *m_ComboComPort;
    QPushButton *m_CommandOK;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
