#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zr515 {

struct AppState;
class Prompter;
class ProgrammingProtocol;
class RadioImage;
class SerialPort;

// The read/write window: a thin modal dialog around ProgrammingProtocol on
// the serial port state.comPort. The opener sets state.isReadTransfer and
// calls exec(). A successful transfer sets state.transferSucceeded, shows
// its result in TextShow (resultText()) and closes the window; after a read
// readImage() holds what was read. On close the password boxes go back into
// AppState and isReadTransfer and processWindowOpen are cleared.
class FormProcess : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormProcess)

public:
    // `image` is what a write sends.
    FormProcess(AppState &state, const RadioImage &image, Prompter &prompter, QWidget *parent = nullptr);
    ~FormProcess() override;

    // "Read Data OK" / "Write Data OK" after a successful transfer, else empty.
    QString resultText() const;
    ProgrammingProtocol &protocol() { return *m_protocol; }
    // What a completed read brought.
    const RadioImage &readImage() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void setCaptions();
    void applyDirection();
    void focusStartButton();
    void updateNewPasswordBox();
    void startTransfer(const QString &title);
    void CommandRead_Click();
    void CommandWrite_Click();
    void CheckNewPassword_Click();
    void onProgress(double fraction, const QString &text);
    void onFinished(bool success);

    AppState &m_state;
    bool m_isRead;
    bool m_closed = false;
    SerialPort *m_port;
    ProgrammingProtocol *m_protocol;

    QLineEdit *m_TextShow;
    QLabel *m_LabelProcess;
    QProgressBar *m_ProgressBar1;
    QLabel *m_LabelPassword;
    QLineEdit *m_TextPassword;
    QLabel *m_LabelNewPassword;
    QLineEdit *m_TextNewPassword;
    QCheckBox *m_CheckNewPassword;
    QPushButton *m_CommandRead;
    QPushButton *m_CommandWrite;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
