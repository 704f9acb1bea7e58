#pragma once

#include "model/AppState.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

// Chooses the interface language. A real change sets state.isEnglish, is
// remembered in the settings store and reported by languageChanged(); the
// caller then rebuilds its windows in the new language.
class FormLanguage : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormLanguage)

public:
    explicit FormLanguage(AppState &state, QWidget *parent = nullptr);

    bool languageChanged() const { return m_languageChanged; }

private:
    void CommandOK_Click();

    AppState &m_state;
    bool m_languageChanged = false;

    QLabel *m_LabelLanguage;
    QComboBox *m_ComboLanguage;
    QPushButton *m_CommandOK;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
