#pragma once

#include "editors/EditorHost.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

struct AppState;

// The key setting window: the function of the radio's programmable key PF1,
// written to the image the moment the user picks it.
class FormKeySetting : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormKeySetting)

public:
    FormKeySetting(AppState &state, EditorHost &host, QWidget *parent = nullptr);
    ~FormKeySetting() override;

    static constexpr int WindowMenuCommand = WindowCommand::KeySetting;

    // Shows the image's key function; a value the radio does not know is
    // replaced by "none" in the image.
    void AnalyseKeySetting();

private:
    void ApplyLanguage();
    void ComboKeySet_Click(int index);
    void CommandClose_Click();

    AppState &m_state;
    EditorHost &m_host;
    bool m_isAnalysing = false;
    bool m_committing = false;

    QLabel *m_LabelPF1 = nullptr;
    QComboBox *m_ComboKeySet = nullptr;
    QPushButton *m_CommandClose = nullptr;
    QPushButton *m_CommandHelp = nullptr;
};

} // namespace zr515
