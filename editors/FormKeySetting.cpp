/*
 * Window for choosing the PF1 key's function among none, monitor and scan. AnalyseKeySetting maps
 * the stored byte to a combo index, ComboKeySet_Click writes the chosen value back as one undoable
 * Document::edit, and keyChanged or imageReplaced from the document reload the combo.
 * m_isAnalysing stops a reload from writing back, and m_committing stops the window's own edit
 * from reloading it. The keyWindowOpen flag in AppState is true while the window exists.
 */
#include "editors/FormKeySetting.h"

#include "editors/EditorHost.h"
#include "model/AppState.h"
#include "model/Document.h"
#include "model/FunctionSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Outer size 6375 x 2895 twips.
constexpr int OuterWidth = 425;
constexpr int OuterHeight = 193;
} // namespace

FormKeySetting::FormKeySetting(AppState &state, EditorHost &host, QWidget *parent)
    : QWidget(parent), m_state(state), m_host(host)
{
    m_state.keyWindowOpen = true;
    setProperty("helpTopic", QStringLiteral("keyassign.htm"));
    // The outer size of 6375 x 2895 twips at 15 twips per pixel: 425 x 193 pixels.
    resize(OuterWidth, OuterHeight);

    m_ComboKeySet = new QComboBox(this);
    m_ComboKeySet->setObjectName(QStringLiteral("ComboKeySet"));
    m_ComboKeySet->setEditable(false);
    m_LabelPF1 = new QLabel(this);
    m_LabelPF1->setObjectName(QStringLiteral("LabelPF1"));
    m_LabelPF1->setBuddy(m_ComboKeySet);
    m_CommandClose = new QPushButton(this);
    m_CommandClose->setObjectName(QStringLiteral("CommandClose"));
    m_CommandHelp = new QPushButton(this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    row->addWidget(m_LabelPF1);
    row->addWidget(m_ComboKeySet, 1);
    row->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_CommandClose);
    buttons->addWidget(m_CommandHelp);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 14, 12);
    layout->addLayout(row);
    layout->addStretch(1);
    layout->addLayout(buttons);

    ApplyLanguage();
    AnalyseKeySetting();

    // currentIndexChanged also fires for programmatic changes, which the m_isAnalysing guard
    // ignores; activated fires on every user choice, even of the item already shown.
    connect(m_ComboKeySet, &QComboBox::currentIndexChanged, this,
            &FormKeySetting::ComboKeySet_Click);
    connect(m_ComboKeySet, &QComboBox::activated, this, &FormKeySetting::ComboKeySet_Click);
    connect(m_CommandClose, &QPushButton::clicked, this, &FormKeySetting::CommandClose_Click);
    connect(m_CommandHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("keyassign.htm")); });
    // Undo, redo and whole-image changes show at once.
    const auto reload = [this] {
        if (!m_committing)
            AnalyseKeySetting();
    };
    connect(&m_host.document(), &Document::keyChanged, this, reload);
    connect(&m_host.document(), &Document::imageReplaced, this, reload);
}

FormKeySetting::~FormKeySetting()
{
    m_state.keyWindowOpen = false;
}

void FormKeySetting::ApplyLanguage()
{
    setWindowTitle(tr("Key Setting"));
    m_LabelPF1->setText(tr("PF1"));
    m_CommandClose->setText(tr("&Close"));
    m_CommandHelp->setText(tr("&Help"));
    // clear() leaves the index at -1, which ComboKeySet_Click ignores. The item order matches the
    // indices AnalyseKeySetting uses: 0 none, 1 monitor, 2 scan.
    m_ComboKeySet->clear();
    m_ComboKeySet->addItems({tr("None"), tr("Monitor"), tr("Scan")});
}

void FormKeySetting::AnalyseKeySetting()
{
    m_isAnalysing = true;
    Document &document = m_host.document();
    const uint8_t value = document.image().at(ImageMap::KeyPf1);
    int index = 0;
    // Example: a stored Scan value shows item 2; an unknown byte shows item 0 and is rewritten as
    // None.
    if (value == KeyValue::Monitor) {
        index = 1;
    } else if (value == KeyValue::Scan) {
        index = 2;
    } else {
        // The radio knows no other function; store "none" explicitly.
        if (value != KeyValue::None)
            document.normalise([](RadioImage &image) { image.set(ImageMap::KeyPf1, KeyValue::None); });
    }
    m_ComboKeySet->setCurrentIndex(index);
    m_isAnalysing = false;
}

void FormKeySetting::ComboKeySet_Click(int index)
{
    if (m_isAnalysing || index < 0)
        return;
    // An index past the end of KeyValue::ByIndex stores None.
    const uint8_t value = index < static_cast<int>(KeyValue::ByIndex.size())
                              ? KeyValue::ByIndex.at(static_cast<std::size_t>(index))
                              : KeyValue::None;
    // Set around the edit so the keyChanged it causes does not reload the combo being used.
    m_committing = true;
    m_host.document().edit([] { return tr("PF1"); }, EditScope::key(),
                           [value](RadioImage &image) { image.set(ImageMap::KeyPf1, value); });
    m_committing = false;
}

void FormKeySetting::CommandClose_Click()
{
    // Cleared here as well as in the destructor.
    m_state.keyWindowOpen = false;
    m_host.closeEditor(this);
}

} // namespace zr515
