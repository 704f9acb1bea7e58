#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr515 {

class EditorHost;

// Sets the encode (transmit) tone of the grid's current channel, proposing
// its decode tone.
class FormQtDqtCopy : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormQtDqtCopy)

public:
    // channel: the grid's selected channel (SelectedRow), 1..16; decodeText: the grid's decode
    // tone text of that row.
    FormQtDqtCopy(EditorHost &host, int channel, const QString &decodeText,
                  QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyLanguage();
    void ComboEncode_LostFocus();
    void CommandOK_Click();

    EditorHost &m_host;
    int m_channel;  // 1..16
    bool m_enterPressed = false;

    QLabel *m_LabelDecode = nullptr;
    QLineEdit *m_TextDecode = nullptr;
    QLabel *m_LabelEncode = nullptr;
    QComboBox *m_ComboEncode = nullptr;
    QPushButton *m_CommandOK = nullptr;
    QPushButton *m_CommandCancel = nullptr;
    QPushButton *m_CommandHelp = nullptr;
};

} // namespace zr515
