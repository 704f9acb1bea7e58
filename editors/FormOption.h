#pragma once

#include "editors/EditorHost.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zr515 {

struct AppState;

// The function setup window: time-out timer, TOT warning, squelch level,
// voice prompt, VOX, battery save and scramble enable. Each setting is one
// byte of the image, written the moment the user picks it.
class FormOption : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormOption)

public:
    FormOption(AppState &state, EditorHost &host, QWidget *parent = nullptr);
    ~FormOption() override;

    static constexpr int WindowMenuCommand = WindowCommand::FunctionSetup;

    // Shows the image's settings. A byte outside its accepted range is
    // replaced by its default in the image, so the radio gets a valid value.
    void AnalyseOption();

private:
    void ApplyLanguage();
    void layOut();
    void ComboTOT_Click(int index);
    void writeIndex(int offset, int index);
    void writeByte(int offset, uint8_t value);
    // The undo step of a change of the setting at `offset`.
    static QString stepName(int offset);
    void CheckVox_Click(bool checked);
    void CheckSave_Click(bool checked);
    void CheckScramble_Click(bool checked);
    void CommandClose_Click();

    AppState &m_state;
    EditorHost &m_host;
    bool m_isAnalysing = false;
    bool m_committing = false;

    QLabel *m_LabelTOT = nullptr;
    QComboBox *m_ComboTOT = nullptr;
    QLabel *m_LabelTOTWarning = nullptr;
    QComboBox *m_ComboTOTWarning = nullptr;
    QLabel *m_LabelSQ = nullptr;
    QComboBox *m_ComboSQ = nullptr;
    QLabel *m_LabelVoice = nullptr;
    QComboBox *m_ComboVoice = nullptr;
    QCheckBox *m_CheckSave = nullptr;
    QCheckBox *m_CheckScramble = nullptr;
    QGroupBox *m_FrameVox = nullptr;
    QCheckBox *m_CheckVox = nullptr;
    QLabel *m_LabelVoxLevel = nullptr;
    QComboBox *m_ComboVoxLevel = nullptr;
    QPushButton *m_CommandClose = nullptr;
    QPushButton *m_CommandHelp = nullptr;
};

} // namespace zr515
