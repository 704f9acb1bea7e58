/*
 * Builds a two-entry language list whose selection starts from state.isEnglish, and on OK writes
 * the choice back to the state and, only when it differs, to the settings store. Cancel leaves
 * both the state and languageChanged() untouched.
 */
#include "shell/dialogs/FormLanguage.h"

#include "storage/SettingsStore.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Indices follow the order in which the two entries are added to the combo in the constructor.
enum { IndexEnglish = 0, IndexChinese = 1 };
}

FormLanguage::FormLanguage(AppState &state, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_LabelLanguage(new QLabel(this))
    , m_ComboLanguage(new QComboBox(this))
    , m_CommandOK(new QPushButton(this))
    , m_CommandCancel(new QPushButton(this))
{
    m_LabelLanguage->setObjectName(QStringLiteral("LabelLanguage"));
    m_ComboLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    m_CommandOK->setObjectName(QStringLiteral("CommandOK"));
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));

    setWindowTitle(tr("Set Language"));
    m_LabelLanguage->setText(tr("Language Select"));
    m_CommandOK->setText(tr("&OK"));
    m_CommandCancel->setText(tr("&Cancel"));
    m_CommandOK->setDefault(true);
    m_LabelLanguage->setBuddy(m_ComboLanguage);
    m_ComboLanguage->addItem(tr("English"));
    m_ComboLanguage->addItem(tr("Chinese"));
    m_ComboLanguage->setCurrentIndex(m_state.isEnglish ? IndexEnglish : IndexChinese);
    m_ComboLanguage->setMinimumWidth(140);

    auto *field = new QHBoxLayout;
    field->addWidget(m_LabelLanguage);
    field->addWidget(m_ComboLanguage, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_CommandOK);
    buttons->addWidget(m_CommandCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // The dialog is fixed at its layout's preferred size, widened to at least 280 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(280, 0)));

    connect(m_CommandOK, &QPushButton::clicked, this, &FormLanguage::CommandOK_Click);
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FormLanguage::CommandOK_Click()
{
    // Any index other than the English one counts as not English.
    const bool english = m_ComboLanguage->currentIndex() == IndexEnglish;
    // changed must be worked out before isEnglish is overwritten, or it would always be false.
    const bool changed = english != m_state.isEnglish;
    m_languageChanged = changed;
    m_state.isEnglish = english;
    // A failed write is not reported: the running program switches anyway.
    if (changed)
        (void)WriteLanguageIsEnglish(english);
    accept();
}

} // namespace zr515
