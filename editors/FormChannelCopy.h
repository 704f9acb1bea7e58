#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr515 {

class EditorHost;

// Copies the whole record (and scan membership) of the grid's current channel
// onto other channels. Stays open so one channel can be copied to several.
class FormChannelCopy : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormChannelCopy)

public:
    // channel: the grid's selected channel (SelectedRow), 1..16.
    FormChannelCopy(EditorHost &host, int channel, QWidget *parent = nullptr);

private:
    void ApplyLanguage();
    void ComboChannelTo_Click(int index);
    void CommandCopy_Click();

    EditorHost &m_host;
    int m_source;  // S, 1..16
    int m_target;  // T, 1..16

    QLabel *m_LabelChannelCopy = nullptr;
    QLineEdit *m_TextChannelFrom = nullptr;
    QComboBox *m_ComboChannelTo = nullptr;
    QPushButton *m_CommandCopy = nullptr;
    QPushButton *m_CommandCancel = nullptr;
    QPushButton *m_CommandHelp = nullptr;
};

} // namespace zr515
