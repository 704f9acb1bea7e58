#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zr515 {

class EditorHost;

// Sets the TX frequency of the grid's current channel, proposing its RX
// frequency.
class FormFrequencyCopy : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormFrequencyCopy)

public:
    // channel: the grid's selected channel (SelectedRow), 1..16; rxText: the grid's RX text of that row.
    FormFrequencyCopy(EditorHost &host, int channel, const QString &rxText,
                      QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplyLanguage();
    void CommandOK_Click();

    EditorHost &m_host;
    int m_channel;  // 1..16

    QLabel *m_LabelRxFreq = nullptr;
    QLineEdit *m_TextRxFreq = nullptr;
    QLabel *m_LabelTxFreq = nullptr;
    QLineEdit *m_TextTxFreq = nullptr;
    QPushButton *m_CommandOK = nullptr;
    QPushButton *m_CommandCancel = nullptr;
    QPushButton *m_CommandHelp = nullptr;
};

} // namespace zr515
