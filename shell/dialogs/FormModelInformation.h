#pragma once

#include "model/AppState.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

class Prompter;

// Model (band) dialog: shows the band the image is stamped for and lets the
// user choose another. Confirming a different band sets state.band and
// state.modelChanged; the caller then reloads the default data and stamps the
// new signature, because frequencies of one band mean nothing in another.
class FormModelInformation : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormModelInformation)

public:
    FormModelInformation(AppState &state, Prompter &prompter, QWidget *parent = nullptr);

    // Fills both lists from the image's signature bytes.
    void AnalyseModelInformation();

private:
    // The eight signature bytes that stand for the current selection.
    std::array<uint8_t, 8> SignatureCandidate() const;
    void ComboModel_Click(int index);
    void CommandOK_Click();
    void fillAreaList(int type);

    AppState &m_state;
    Prompter &m_prompter;
    bool m_isAnalysing = false;
    int m_shownType = 0; // 0 VHF, 1 UHF

    QLabel *m_LabelModel;
    QLabel *m_LabelArea;
    QComboBox *m_ComboModel;
    QComboBox *m_ComboArea;
    QPushButton *m_CommandOK;
    QPushButton *m_CommandCancel;
};

} // namespace zr515
