#pragma once

#include "model/AppState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

// Chooses the interface language. A real change sets state.isEnglish and
// state.languageChanged and is remembered in the settings store; the caller
// then rebuilds its windows in the new language.
class FormLanguage : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormLanguage)

public:
    explicit FormLanguage(AppState &state, QWidget *parent = nullptr);

private:
    void CommandOK_Click();

    AppState &m_state;

    QLabel *m_LabelLanguage;
    QComboBox *m_ComboLanguage;
    QPushButton *m_CommandOK;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
