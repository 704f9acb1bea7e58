#pragma once

#include "model/BandState.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace zr515 {

class Document;
class Prompter;

// Model (band) dialog: shows the band the image is stamped for and lets the
// user choose another. Confirming a different band is reported by
// modelChanged() and chosenBand(); the caller then reloads the default data
// and stamps the new signature, because frequencies of one band mean nothing
// in another.
class FormModelInformation : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FormModelInformation)

public:
    FormModelInformation(const Document &document, Prompter &prompter, QWidget *parent = nullptr);

    bool modelChanged() const { return m_modelChanged; }
    const BandState &chosenBand() const { return m_chosenBand; }

    // Fills both lists from the image's signature bytes.
    void AnalyseModelInformation();

private:
    // The eight signature bytes that stand for the current selection.
    std::array<uint8_t, 8> SignatureCandidate() const;
    void ComboModel_Click(int index);
    void CommandOK_Click();
    void fillAreaList(int type);

    const Document &m_document;
    Prompter &m_prompter;
    bool m_modelChanged = false;
    BandState m_chosenBand;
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
