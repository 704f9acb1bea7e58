#pragma once

#include "model/EditSteps.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zr515 {

struct AppState;
class EditorHost;
class RadioImage;

// The channel edit window: every setting of the channel SelectedRow in
// ordinary controls, including those the grid does not show (busy channel
// lock-out, scramble). Each control writes its field as one undoable edit of
// the document as soon as it changes; the window reloads whenever the
// document reports a change of its channel or the grid selects another one.
class FormChannelEdit : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(FormChannelEdit)

public:
    FormChannelEdit(AppState &state, EditorHost &host, QWidget *parent = nullptr);
    ~FormChannelEdit() override;

    // Fills every control from the record of SelectedRow.
    void AnalyseOneChannel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void layOut();
    int channelIndex() const;
    void warnOutOfRange();

    void ComboChannel_Click(int index);
    void TextRxFreq_Commit();
    void TextTxFreq_Commit();
    void ComboTone_Click(QComboBox *combo, int index);
    void ComboTone_Commit(QComboBox *combo);
    QString commitTone(QComboBox *combo, const QString &typed);
    bool editChannel(EditSteps::Field field, const std::function<void(RadioImage &)> &change);
    void commitModified();
    bool filterKey(QWidget *control, QKeyEvent *event);

    AppState &m_state;
    EditorHost &m_host;
    const QStringList m_toneList;
    bool m_isAnalysing = false;
    bool m_committing = false;
    int m_shownRow = 0;

    QGroupBox *m_FrameChannel = nullptr;
    QLabel *m_LabelChannel = nullptr;
    QLabel *m_LabelRxFreq = nullptr;
    QLabel *m_LabelTxFreq = nullptr;
    QLabel *m_LabelDecode = nullptr;
    QLabel *m_LabelEncode = nullptr;
    QLabel *m_LabelTxPower = nullptr;
    QLabel *m_LabelSpace = nullptr;
    QLabel *m_LabelBusyLock = nullptr;
    QLabel *m_LabelScrambleType = nullptr;
    QComboBox *m_ComboChannel = nullptr;
    QLineEdit *m_TextRxFreq = nullptr;
    QLineEdit *m_TextTxFreq = nullptr;
    QComboBox *m_ComboDecode = nullptr;
    QComboBox *m_ComboEncode = nullptr;
    QComboBox *m_ComboTxPower = nullptr;
    QComboBox *m_ComboSpace = nullptr;
    QComboBox *m_ComboBusyLock = nullptr;
    QComboBox *m_ComboScrambleType = nullptr;
    QCheckBox *m_CheckScanAdd = nullptr;
    QCheckBox *m_CheckScramble = nullptr;
    QPushButton *m_CommandHelp = nullptr;
    QPushButton *m_CommandClose = nullptr;
};

} // namespace zr515
