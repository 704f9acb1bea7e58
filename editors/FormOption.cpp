/*
 * Builds the function setup window and keeps its controls in step with single setting bytes of the
 * document's image. AnalyseOption reads each byte, repairs one that is out of range through
 * Document::normalise, and selects the matching entry; while it runs, m_isAnalysing keeps the
 * handlers from writing. A user's pick goes through writeIndex or a check-box handler into
 * writeByte, which makes one Document::edit step named by stepName. m_committing marks this
 * window's own edits so the reload on settingsChanged or imageReplaced skips them. The constructor
 * sets AppState::optionWindowOpen, and Close and the destructor clear it.
 */
#include "editors/FormOption.h"

#include "model/AppState.h"
#include "model/Document.h"
#include "model/FunctionSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Outer size 9225 x 3450 twips.
constexpr int OuterWidth = 615;
// Both sizes are the twip figures divided by 15: 9225 / 15 = 615 and 3450 / 15 = 230.
constexpr int OuterHeight = 230;

using namespace SettingRange;

// A fixed list: only its entries can be chosen, with twelve visible at a time. The parent widget
// owns and deletes it.
QComboBox *makeList(QWidget *parent, const QString &name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(false);
    combo->setMaxVisibleItems(12);
    return combo;
}

QLabel *makeLabel(QWidget *parent, const QString &name, QWidget *buddy)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}
} // namespace

// ApplyLanguage fills the lists and AnalyseOption selects their entries before any signal is
// connected, so building the window writes nothing to the image.
FormOption::FormOption(AppState &state, EditorHost &host, QWidget *parent)
    : QWidget(parent), m_state(state), m_host(host)
{
    m_state.optionWindowOpen = true;
    setProperty("helpTopic", QStringLiteral("optfeatures.htm"));
    resize(OuterWidth, OuterHeight);

    m_ComboTOT = makeList(this, QStringLiteral("ComboTOT"));
    m_LabelTOT = makeLabel(this, QStringLiteral("LabelTOT"), m_ComboTOT);
    m_ComboTOTWarning = makeList(this, QStringLiteral("ComboTOTWarning"));
    m_LabelTOTWarning = makeLabel(this, QStringLiteral("LabelTOTWarning"), m_ComboTOTWarning);
    m_ComboSQ = makeList(this, QStringLiteral("ComboSQ"));
    m_LabelSQ = makeLabel(this, QStringLiteral("LabelSQ"), m_ComboSQ);
    m_ComboVoice = makeList(this, QStringLiteral("ComboVoice"));
    m_LabelVoice = makeLabel(this, QStringLiteral("LabelVoice"), m_ComboVoice);
    m_CheckSave = new QCheckBox(this);
    m_CheckSave->setObjectName(QStringLiteral("CheckSave"));
    m_CheckScramble = new QCheckBox(this);
    m_CheckScramble->setObjectName(QStringLiteral("CheckScramble"));
    m_FrameVox = new QGroupBox(this);
    m_FrameVox->setObjectName(QStringLiteral("FrameVox"));
    m_CheckVox = new QCheckBox(m_FrameVox);
    m_CheckVox->setObjectName(QStringLiteral("CheckVox"));
    m_ComboVoxLevel = makeList(m_FrameVox, QStringLiteral("ComboVoxLevel"));
    m_LabelVoxLevel = makeLabel(m_FrameVox, QStringLiteral("LabelVoxLevel"), m_ComboVoxLevel);
    m_CommandClose = new QPushButton(this);
    m_CommandClose->setObjectName(QStringLiteral("CommandClose"));
    m_CommandHelp = new QPushButton(this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    layOut();
    ApplyLanguage();
    AnalyseOption();

    // A pick writes even when it repeats the shown entry (activated), and a
    // change made by the program is handled like a pick (currentIndexChanged);
    // writing the same value twice is harmless.
    for (const auto &[combo, offset] : {std::pair{m_ComboTOTWarning, ImageMap::TotWarning},
                                        std::pair{m_ComboSQ, ImageMap::SquelchLevel},
                                        std::pair{m_ComboVoice, ImageMap::VoicePrompt},
                                        std::pair{m_ComboVoxLevel, ImageMap::VoxLevel}}) {
        // A lambda can't capture a structured binding before C++20, so the offset is copied into a
        // plain local first.
        const int byte = offset;
        // These lists start at byte value 0, so the entry index is the stored byte: TOT warning
        // entry 0 is Off and entry 5 stores 5.
        const auto write = [this, byte](int index) { writeIndex(byte, index); };
        connect(combo, &QComboBox::currentIndexChanged, this, write);
        connect(combo, &QComboBox::activated, this, write);
    }
    // The TOT list has no entry for 0, so it needs its own handler that adds 1.
    connect(m_ComboTOT, &QComboBox::currentIndexChanged, this, &FormOption::ComboTOT_Click);
    connect(m_ComboTOT, &QComboBox::activated, this, &FormOption::ComboTOT_Click);
    // Check boxes report changes made by the program too, so each handler tests m_isAnalysing
    // before writing.
    connect(m_CheckVox, &QCheckBox::toggled, this, &FormOption::CheckVox_Click);
    connect(m_CheckSave, &QCheckBox::toggled, this, &FormOption::CheckSave_Click);
    connect(m_CheckScramble, &QCheckBox::toggled, this, &FormOption::CheckScramble_Click);
    connect(m_CommandClose, &QPushButton::clicked, this, &FormOption::CommandClose_Click);
    connect(m_CommandHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("optfeatures.htm")); });
    // Undo, redo and whole-image changes show at once.
    const auto reload = [this] {
        // A signal that arrives while this window's writeByte runs is skipped, because the
        // controls already show that value.
        if (!m_committing)
            AnalyseOption();
    };
    connect(&m_host.document(), &Document::settingsChanged, this, reload);
    connect(&m_host.document(), &Document::imageReplaced, this, reload);
}

FormOption::~FormOption()
{
    m_state.optionWindowOpen = false;
}

// Two columns at 3:2 width: the four labelled lists and the two check boxes on the left, and the
// VOX group above Close and Help on the right.
void FormOption::layOut()
{
    auto *left = new QGridLayout;
    left->setHorizontalSpacing(16);
    left->setVerticalSpacing(8);
    int row = 0;
    for (const auto &[label, combo] : {std::pair{m_LabelTOT, m_ComboTOT},
                                       std::pair{m_LabelTOTWarning, m_ComboTOTWarning},
                                       std::pair{m_LabelSQ, m_ComboSQ},
                                       std::pair{m_LabelVoice, m_ComboVoice}}) {
        left->addWidget(label, row, 0);
        left->addWidget(combo, row, 1);
        ++row;
    }
    left->addWidget(m_CheckSave, row++, 0, 1, 2);
    left->addWidget(m_CheckScramble, row++, 0, 1, 2);
    left->setColumnMinimumWidth(1, 110);
    // The empty stretching row below the last one keeps the rows packed at the top. Row 2 of the
    // VOX grid does the same.
    left->setRowStretch(row, 1);

    auto *vox = new QGridLayout(m_FrameVox);
    vox->setHorizontalSpacing(16);
    vox->setVerticalSpacing(10);
    vox->addWidget(m_CheckVox, 0, 0, 1, 2);
    vox->addWidget(m_LabelVoxLevel, 1, 0);
    vox->addWidget(m_ComboVoxLevel, 1, 1);
    vox->setColumnMinimumWidth(1, 90);
    vox->setRowStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_CommandClose);
    buttons->addWidget(m_CommandHelp);

    auto *right = new QVBoxLayout;
    right->addWidget(m_FrameVox, 1);
    right->addSpacing(8);
    right->addLayout(buttons);

    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(14, 12, 14, 12);
    top->setSpacing(28);
    top->addLayout(left, 3);
    top->addLayout(right, 2);
}

// Rebuilds every list, which empties its selection, so AnalyseOption has to run afterwards to show
// the image's values again.
void FormOption::ApplyLanguage()
{
    setWindowTitle(tr("Function Setup"));
    m_LabelTOT->setText(tr("Time Out Timer(TOT)[s]"));
    m_LabelTOTWarning->setText(tr("TOT Warning Time[s]"));
    m_LabelSQ->setText(tr("Squelch Level"));
    m_LabelVoice->setText(tr("Voice Prompt"));
    m_FrameVox->setTitle(tr("VOX Setting"));
    m_CheckVox->setText(tr("VOX Function"));
    m_LabelVoxLevel->setText(tr("VOX Level"));
    m_CheckSave->setText(tr("Battry Save"));
    m_CheckScramble->setText(tr("Scramble Enable"));
    m_CommandClose->setText(tr("&Close"));
    m_CommandHelp->setText(tr("&Help"));

    const QString off = tr("Off");
    m_ComboTOT->clear();
    // Entry i shows (i + 1) * TotStepSeconds and stands for byte i + 1, so byte 1 is entry 0.
    for (int step = 1; step <= TotSteps; ++step)
        m_ComboTOT->addItem(QString::number(step * TotStepSeconds));
    m_ComboTOTWarning->clear();
    m_ComboTOTWarning->addItem(off);
    for (int seconds = 1; seconds <= TotWarningMax; ++seconds)
        m_ComboTOTWarning->addItem(QString::number(seconds));
    m_ComboSQ->clear();
    for (int level = 0; level <= SquelchMax; ++level)
        m_ComboSQ->addItem(QString::number(level));
    m_ComboVoice->clear();
    // Entries 0, 1 and 2 are Off, Chinese and English, each stored as its index.
    m_ComboVoice->addItems({off, tr("Chinese"), tr("English")});
    m_ComboVoxLevel->clear();
    m_ComboVoxLevel->addItem(off);
    for (int level = 1; level <= VoxLevelMax; ++level)
        m_ComboVoxLevel->addItem(QString::number(level));
}

// The setCurrentIndex and setChecked calls below reach the handlers without writing, because
// m_isAnalysing is set. Repairs go through document.normalise, not writeByte.
void FormOption::AnalyseOption()
{
    Document &document = m_host.document();
    const RadioImage &image = document.image();
    // Each byte is checked against its accepted range; a bad one is replaced
    // in the image by its default before it is shown.
    const auto checked = [&document, &image](int offset, int lowest, int highest, int replacement) {
        // Example: a TimeOutTimer byte of 0 is below 1, so normalise writes TotDefault, and
        // TotDefault - 1 becomes the TOT entry.
        const int value = image.at(offset);
        if (value >= lowest && value <= highest)
            return value;
        document.normalise(
            [offset, replacement](RadioImage &edited) { edited.set(offset, static_cast<uint8_t>(replacement)); });
        return replacement;
    };

    m_isAnalysing = true;

    // Minus 1 because TOT entry 0 is byte 1.
    m_ComboTOT->setCurrentIndex(checked(ImageMap::TimeOutTimer, 1, TotSteps, TotDefault) - 1);
    m_ComboTOTWarning->setCurrentIndex(checked(ImageMap::TotWarning, 0, TotWarningMax, 0));
    m_ComboSQ->setCurrentIndex(checked(ImageMap::SquelchLevel, 0, SquelchMax, SquelchDefault));
    m_ComboVoice->setCurrentIndex(checked(ImageMap::VoicePrompt, 0, VoiceMax, VoiceDefault));

    // The range 1..1 with replacement 0 means only 1 counts as on, and any other value is written
    // back as 0.
    const bool vox = checked(ImageMap::VoxFunction, 1, 1, 0) == 1;
    m_CheckVox->setChecked(vox);
    m_ComboVoxLevel->setEnabled(vox);
    m_ComboVoxLevel->setCurrentIndex(
        checked(ImageMap::VoxLevel, 0, VoxLevelMax, VoxLevelDefault));

    // Any non-zero value means on and is stored as 1.
    const bool save = image.at(ImageMap::BatterySave) != 0;
    // Only non-zero values other than 1 are rewritten, so 5 becomes 1 and 0 stays as it is.
    if (save && image.at(ImageMap::BatterySave) != 1)
        document.normalise([](RadioImage &edited) { edited.set(ImageMap::BatterySave, 1); });
    m_CheckSave->setChecked(save);

    // Same rule as VOX: 1 is on and anything else becomes 0.
    m_CheckScramble->setChecked(checked(ImageMap::ScrambleEnable, 1, 1, 0) == 1);
    // Option302 has no control here. It is only range-checked, and repaired to 0 unless it is 1.
    checked(ImageMap::Option302, 1, 1, 0);

    m_isAnalysing = false;
}

void FormOption::ComboTOT_Click(int index)
{
    // Index -1 (no current entry) writes nothing. Otherwise entry 2 stores byte 3.
    if (index >= 0)
        writeIndex(ImageMap::TimeOutTimer, index + 1);
}

// Drops the echoes of AnalyseOption and the -1 a list reports when it has no current entry. The
// index goes into the byte unchanged.
void FormOption::writeIndex(int offset, int index)
{
    if (m_isAnalysing || index < 0)
        return;
    writeByte(offset, static_cast<uint8_t>(index));
}

// Any offset without a case of its own gets the window title as its step name.
QString FormOption::stepName(int offset)
{
    switch (offset) {
    case ImageMap::TimeOutTimer:
        return tr("Time Out Timer(TOT)[s]");
    case ImageMap::TotWarning:
        return tr("TOT Warning Time[s]");
    case ImageMap::SquelchLevel:
        return tr("Squelch Level");
    case ImageMap::VoicePrompt:
        return tr("Voice Prompt");
    case ImageMap::VoxFunction:
        return tr("VOX Function");
    case ImageMap::VoxLevel:
        return tr("VOX Level");
    case ImageMap::BatterySave:
        return tr("Battry Save");
    case ImageMap::ScrambleEnable:
        return tr("Scramble Enable");
    default:
        return tr("Function Setup");
    }
}

// m_committing is set around the edit so the reload ignores this window's own change. Each call is
// one undo step in the settings scope.
void FormOption::writeByte(int offset, uint8_t value)
{
    m_committing = true;
    m_host.document().edit([offset] { return stepName(offset); }, EditScope::settings(),
                           [offset, value](RadioImage &image) { image.set(offset, value); });
    m_committing = false;
}

// The level list follows the box even while analysing; only the write is held back.
void FormOption::CheckVox_Click(bool checked)
{
    if (!m_isAnalysing)
        writeByte(ImageMap::VoxFunction, checked ? 1 : 0);
    m_ComboVoxLevel->setEnabled(checked);
}

void FormOption::CheckSave_Click(bool checked)
{
    if (!m_isAnalysing)
        writeByte(ImageMap::BatterySave, checked ? 1 : 0);
}

void FormOption::CheckScramble_Click(bool checked)
{
    if (!m_isAnalysing)
        writeByte(ImageMap::ScrambleEnable, checked ? 1 : 0);
}

void FormOption::CommandClose_Click()
{
    m_state.optionWindowOpen = false;
    m_host.closeEditor(this);
}

} // namespace zr515
