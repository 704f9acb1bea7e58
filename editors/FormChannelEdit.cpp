/*
 * A window that shows and edits every field of one channel, the one in AppState's selectedRow, and
 * keeps it in step with the document. AnalyseOneChannel loads all controls from the image while
 * m_isAnalysing is set, so the change signals it causes are ignored by the handlers. Each user
 * change goes through editChannel, which makes it one undoable document edit scoped to that
 * channel and sets m_committing so the document's own channelsChanged echo does not reload the
 * window mid-commit. Typed frequencies and tones are committed on Enter, on leaving the box, on
 * close, or when the document asks for pending edits; an event filter on the four typed controls
 * handles keys and focus. AppState's channelEditWindowOpen is true while the window exists.
 */
#include "editors/FormChannelEdit.h"

#include "editors/EditorHost.h"
#include "editors/KeyCharacter.h"
#include "editors/InputValidators.h"
#include "model/AppState.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "model/EditRules.h"
#include "model/EditSteps.h"
#include "model/Codecs.h"
#include "model/OptionLists.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace zr515 {

using namespace std::chrono_literals;

namespace {
// The sizes below are given in twips and turned into pixels: 7155 / 15 = 477 and 6495 / 15 = 433.
constexpr int kTwipsPerPixel = 15;
// Outer size 7155 x 6495 twips.
constexpr int kWindowWidth = 7155 / kTwipsPerPixel;
constexpr int kWindowHeight = 6495 / kTwipsPerPixel;
constexpr int kChannelCount = 16;
const QString kHelpTopic = QStringLiteral("chEdit.htm");

// Strips a mnemonic for the accessible name: "&Help" becomes "Help", and a trailing "(&C)" group
// is removed whole.
QString spoken(QString caption)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&"));
    return caption.remove(mnemonic);
}

QComboBox *makeCombo(QWidget *parent, const QString &name, bool editable)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable) {
        // With NoInsert, Enter does not add the typed text to the list as a new entry.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A typed tone is taken as typed; completion would change it.
        combo->setCompleter(nullptr);
    }
    combo->setMaxVisibleItems(12);
    return combo;
}

QLineEdit *makeText(QWidget *parent, const QString &name)
{
    auto *text = new QLineEdit(parent);
    text->setObjectName(name);
    return text;
}

// Shows a tone in an editable tone list: its list entry when there is one,
// else the text itself ("None" for an empty tone word).
void showTone(QComboBox *combo, ToneWord word)
{
    // An empty tone word selects entry 0 instead of decoding it.
    if (word == ToneWord{}) {
        combo->setCurrentIndex(0);
        return;
    }
    const QString text = DecodeTone(word);
    const int entry = combo->findText(text);
    // A text absent from the list clears the selection (index -1) and is then written into the
    // edit field as is.
    combo->setCurrentIndex(entry);
    if (entry < 0)
        combo->setEditText(text);
}
} // namespace

// Controls are built, laid out and loaded before any signal is connected, so the first load
// triggers no edit.
FormChannelEdit::FormChannelEdit(AppState &state, EditorHost &host, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_host(host)
    , m_toneList(FillToneList())
{
    // Cleared again both by the Close button and by the destructor.
    m_state.channelEditWindowOpen = true;
    setWindowTitle(tr("Channel Edit"));
    setProperty("helpTopic", kHelpTopic);

    createControls();
    layOut();
    AnalyseOneChannel();

    connect(m_ComboChannel, &QComboBox::currentIndexChanged, this, &FormChannelEdit::ComboChannel_Click);
    // activated fires only on a user pick, so index changes made by showTone or ComboTone_Commit
    // do not commit a second time.
    connect(m_ComboDecode, &QComboBox::activated, this, [this](int i) { ComboTone_Click(m_ComboDecode, i); });
    connect(m_ComboEncode, &QComboBox::activated, this, [this](int i) { ComboTone_Click(m_ComboEncode, i); });
    using Field = EditSteps::Field;
    // Wires one fixed list to its field: the list position and the channel index shown at that
    // moment are handed to the setter inside one document edit; index -1 arrives when the list is
    // cleared for an empty channel.
    const auto onSelection = [this](QComboBox *combo, Field field, void (*write)(RadioImage &, int, int)) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, field, write](int index) {
            if (m_isAnalysing || index < 0)
                return;
            const int n = channelIndex();
            editChannel(field, [write, n, index](RadioImage &image) { write(image, n, index); });
        });
    };
    onSelection(m_ComboTxPower, Field::Power, &SetTxPower);
    onSelection(m_ComboSpace, Field::Spacing, &SetSpacing);
    onSelection(m_ComboScrambleType, Field::ScrambleType, &SetScrambleType);
    onSelection(m_ComboBusyLock, Field::BusyLock, &SetBusyLock);
    const auto onCheck = [this](QCheckBox *check, Field field, void (*write)(RadioImage &, int, bool)) {
        // clicked is emitted by user action, not by setChecked during a reload; the m_isAnalysing
        // check guards any other case.
        connect(check, &QCheckBox::clicked, this, [this, field, write](bool checked) {
            if (m_isAnalysing)
                return;
            const int n = channelIndex();
            editChannel(field, [write, n, checked](RadioImage &image) { write(image, n, checked); });
        });
    };
    onCheck(m_CheckScanAdd, Field::Scan, &SetScanAdd);
    onCheck(m_CheckScramble, Field::Scramble, &SetScramble);

    connect(m_CommandHelp, &QPushButton::clicked, this, [this] { m_host.showHelpTopic(kHelpTopic); });
    connect(m_CommandClose, &QPushButton::clicked, this, [this] {
        m_state.channelEditWindowOpen = false;
        m_host.closeEditor(this);
    });
    // The window always shows SelectedRow: it reloads before anything else is written.
    connect(&m_host.events(), &EditorEvents::selectedRowChanged, this, &FormChannelEdit::AnalyseOneChannel);
    // Changes made elsewhere (the grid, a copy, insert or delete, undo) show at once.
    Document &document = m_host.document();
    // first..last are zero-based channel indices, inclusive. While this window commits, the commit
    // handlers reload it themselves, so the echo is skipped.
    connect(&document, &Document::channelsChanged, this, [this](int first, int last) {
        const int n = channelIndex();
        if (!m_committing && n >= first && n <= last)
            AnalyseOneChannel();
    });
    connect(&document, &Document::imageReplaced, this, &FormChannelEdit::AnalyseOneChannel);
    // A half-typed value belongs to the image it was typed over.
    connect(&document, &Document::pendingEditsRequested, this, &FormChannelEdit::commitModified);
}

// Covers closes that bypass the Close button, such as the main window unloading the child.
FormChannelEdit::~FormChannelEdit()
{
    m_state.channelEditWindowOpen = false;
}

void FormChannelEdit::createControls()
{
    m_FrameChannel = new QGroupBox(this);
    m_FrameChannel->setObjectName(QStringLiteral("FrameChannel"));
    QWidget *frame = m_FrameChannel;

    m_ComboChannel = makeCombo(frame, QStringLiteral("ComboChannel"), false);
    for (int channel = 1; channel <= kChannelCount; ++channel)
        m_ComboChannel->addItem(QString::number(channel));
    m_TextRxFreq = makeText(frame, QStringLiteral("TextRxFreq"));
    m_TextTxFreq = makeText(frame, QStringLiteral("TextTxFreq"));
    m_ComboDecode = makeCombo(frame, QStringLiteral("ComboDecode"), true);
    m_ComboEncode = makeCombo(frame, QStringLiteral("ComboEncode"), true);
    // The tone lists here have no length limit.
    m_ComboDecode->setValidator(new ToneValidator(0, false, m_ComboDecode));
    m_ComboEncode->setValidator(new ToneValidator(0, false, m_ComboEncode));
    m_TextRxFreq->setValidator(new FrequencyValidator(m_TextRxFreq));
    m_TextTxFreq->setValidator(new FrequencyValidator(m_TextTxFreq));
    m_ComboTxPower = makeCombo(frame, QStringLiteral("ComboTxPower"), false);
    m_ComboSpace = makeCombo(frame, QStringLiteral("ComboSpace"), false);
    m_ComboBusyLock = makeCombo(frame, QStringLiteral("ComboBusyLock"), false);
    m_ComboScrambleType = makeCombo(frame, QStringLiteral("ComboScrambleType"), false);
    m_CheckScanAdd = new QCheckBox(tr("Scan Add"), frame);
    m_CheckScanAdd->setObjectName(QStringLiteral("CheckScanAdd"));
    m_CheckScramble = new QCheckBox(tr("Scramble On"), frame);
    m_CheckScramble->setObjectName(QStringLiteral("CheckScramble"));

    // label is a reference to the member pointer, so the loop below fills m_LabelChannel and the
    // rest.
    const struct
    {
        QLabel *&label;
        const char *name;
        QString caption;
        QWidget *control;
    } labels[] = {
        {m_LabelChannel, "LabelChannel", tr("Channel"), m_ComboChannel},
        {m_LabelRxFreq, "LabelRxFreq", tr("Rx Frequency"), m_TextRxFreq},
        {m_LabelTxFreq, "LabelTxFreq", tr("Tx Frequency"), m_TextTxFreq},
        {m_LabelDecode, "LabelDecode", tr("CTCSS/DCS Decode"), m_ComboDecode},
        {m_LabelEncode, "LabelEncode", tr("CTCSS/DCS Encode"), m_ComboEncode},
        {m_LabelTxPower, "LabelTxPower", tr("Tx Power"), m_ComboTxPower},
        {m_LabelSpace, "LabelSpace", tr("Channel Spacing"), m_ComboSpace},
        {m_LabelBusyLock, "LabelBusyLock", tr("Busy Channel Lock-out"), m_ComboBusyLock},
        {m_LabelScrambleType, "LabelScrambleType", tr("Scramble Type"), m_ComboScrambleType},
    };
    for (const auto &entry : labels) {
        entry.label = new QLabel(entry.caption, frame);
        entry.label->setObjectName(QLatin1String(entry.name));
        // The buddy lets the caption's mnemonic move focus to its control; the caption also names
        // the control for accessibility.
        entry.label->setBuddy(entry.control);
        entry.control->setAccessibleName(entry.caption);
    }
    m_CheckScanAdd->setAccessibleName(m_CheckScanAdd->text());
    m_CheckScramble->setAccessibleName(m_CheckScramble->text());

    m_CommandHelp = new QPushButton(tr("&Help"), this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    m_CommandHelp->setAccessibleName(spoken(m_CommandHelp->text()));
    m_CommandClose = new QPushButton(tr("&Close"), this);
    m_CommandClose->setObjectName(QStringLiteral("CommandClose"));
    m_CommandClose->setAccessibleName(spoken(m_CommandClose->text()));

    // These four take typed text: the filter handles their keys and commits them on focus loss.
    for (QWidget *control : {static_cast<QWidget *>(m_TextRxFreq), static_cast<QWidget *>(m_TextTxFreq),
                             static_cast<QWidget *>(m_ComboDecode), static_cast<QWidget *>(m_ComboEncode)})
        control->installEventFilter(this);
}

void FormChannelEdit::layOut()
{
    auto *fields = new QGridLayout(m_FrameChannel);
    fields->setHorizontalSpacing(16);
    fields->setVerticalSpacing(8);
    const std::pair<QLabel *, QWidget *> rows[] = {
        {m_LabelChannel, m_ComboChannel}, {m_LabelRxFreq, m_TextRxFreq},
        {m_LabelTxFreq, m_TextTxFreq},    {m_LabelDecode, m_ComboDecode},
        {m_LabelEncode, m_ComboEncode},   {m_LabelTxPower, m_ComboTxPower},
        {m_LabelSpace, m_ComboSpace},     {m_LabelBusyLock, m_ComboBusyLock},
        {m_LabelScrambleType, m_ComboScrambleType},
    };
    int row = 0;
    for (const auto &[label, control] : rows) {
        fields->addWidget(label, row, 0);
        fields->addWidget(control, row, 1);
        ++row;
    }
    fields->addWidget(m_CheckScanAdd, row, 0);
    fields->addWidget(m_CheckScramble, row, 1);
    fields->setColumnStretch(1, 1);

    // The widest entry of any list decides the width of the controls, so
    // that no entry is cut in either language.
    int widest = 0;
    for (const QStringList &list : {FillToneList(), FillSpacingList(), FillBusyLockList(), FillPowerList()}) {
        QComboBox probe;
        probe.addItems(list);
        widest = std::max(widest, probe.sizeHint().width());
    }
    for (QWidget *control : {static_cast<QWidget *>(m_ComboChannel), static_cast<QWidget *>(m_TextRxFreq),
                             static_cast<QWidget *>(m_TextTxFreq), static_cast<QWidget *>(m_ComboDecode),
                             static_cast<QWidget *>(m_ComboEncode), static_cast<QWidget *>(m_ComboTxPower),
                             static_cast<QWidget *>(m_ComboSpace), static_cast<QWidget *>(m_ComboBusyLock),
                             static_cast<QWidget *>(m_ComboScrambleType)})
        control->setMinimumWidth(widest + 16);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_CommandHelp);
    buttons->addWidget(m_CommandClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_FrameChannel, 1);
    layout->addLayout(buttons);

    const QSize hint = sizeHint();
    // The window opens at least 477 x 433 pixels, larger when the layout needs more.
    resize(std::max(kWindowWidth, hint.width()), std::max(kWindowHeight, hint.height()));
}

int FormChannelEdit::channelIndex() const
{
    // m_shownRow is 1-based; edits go to the channel on screen, which is the selectedRow of the
    // last reload.
    return m_shownRow - 1;
}

void FormChannelEdit::AnalyseOneChannel()
{
    m_isAnalysing = true;
    // An out-of-range selectedRow is reset to 1 in the shared state, not just for this window.
    if (m_state.selectedRow < 1 || m_state.selectedRow > kChannelCount)
        m_state.selectedRow = 1;
    m_shownRow = m_state.selectedRow;
    const int n = channelIndex();
    // This fires currentIndexChanged, which ComboChannel_Click ignores while m_isAnalysing is set.
    m_ComboChannel->setCurrentIndex(n);

    Document &document = m_host.document();
    const RadioImage &image = document.image();
    const DecodedFrequency rx = DecodeRx(image, n);
    const DecodedFrequency tx = DecodeTx(image, n);

    // A list is emptied when its control has nothing to show, and filled
    // once when it has: refilling the long tone lists on every reload would
    // make each edit slow to show.
    const auto setList = [](QComboBox *combo, bool shown, const QStringList &entries) {
        combo->setEnabled(shown);
        if (!shown) {
            combo->clear();
            // An editable list keeps a typed text through clear().
            if (combo->isEditable())
                combo->clearEditText();
        } else if (combo->count() == 0) {
            combo->addItems(entries);
        }
    };
    setList(m_ComboDecode, rx.valid, m_toneList);
    // Encode is offered only when the channel has both a valid RX and a valid TX frequency.
    setList(m_ComboEncode, rx.valid && tx.valid, m_toneList);
    setList(m_ComboTxPower, rx.valid, FillPowerList());
    setList(m_ComboSpace, rx.valid, FillSpacingList());
    setList(m_ComboBusyLock, rx.valid, FillBusyLockList());
    setList(m_ComboScrambleType, rx.valid, FillNumberList());
    for (QCheckBox *check : {m_CheckScanAdd, m_CheckScramble}) {
        check->setEnabled(rx.valid);
        if (!rx.valid)
            check->setChecked(false);
    }

    m_TextRxFreq->setText(rx.valid ? rx.text : QString());
    m_TextTxFreq->setEnabled(rx.valid);
    // TX text is padded through PadFrequencyText; the RX text is shown as decoded.
    m_TextTxFreq->setText(rx.valid && tx.valid ? PadFrequencyText(tx.text) : QString());
    if (!rx.valid) {
        // Only an RX frequency can be entered into an empty channel, and an
        // empty channel is never in the scan list.
        if (GetScanAdd(image, n))
            document.normalise([n](RadioImage &edited) { SetScanAdd(edited, n, false); });
        // The flag must be dropped before this early return, or every handler would stay blocked.
        m_isAnalysing = false;
        return;
    }

    // Tones and options are set only for a channel with a valid RX, after the lists were filled
    // above.
    showTone(m_ComboDecode, DecodeToneWord(image, n));
    if (tx.valid)
        showTone(m_ComboEncode, EncodeToneWord(image, n));

    m_ComboTxPower->setCurrentIndex(TxPowerIndex(image, n));
    m_ComboSpace->setCurrentIndex(SpacingIndex(image, n));
    m_CheckScanAdd->setChecked(GetScanAdd(image, n));
    m_ComboBusyLock->setCurrentIndex(BusyLockIndex(image, n));
    m_ComboScrambleType->setCurrentIndex(ScrambleTypeIndex(image, n));
    m_CheckScramble->setChecked(ScrambleOn(image, n));
    m_isAnalysing = false;
}

bool FormChannelEdit::editChannel(EditSteps::Field field, const std::function<void(RadioImage &)> &change)
{
    // The 1-based channel names the undo step; the edit scope takes the zero-based index.
    const int channel = m_shownRow;
    // Set across the edit so the channelsChanged handler skips its reload during this window's own
    // change.
    m_committing = true;
    const bool changed = m_host.document().edit([channel, field] { return EditSteps::channelField(channel, field); },
                                                EditScope::channel(channel - 1), change);
    m_committing = false;
    return changed;
}

void FormChannelEdit::ComboChannel_Click(int index)
{
    if (m_isAnalysing || index < 0)
        return;
    // The new channel goes into the shared state first, as AnalyseOneChannel reads selectedRow.
    m_state.selectedRow = index + 1;
    AnalyseOneChannel();
}

void FormChannelEdit::warnOutOfRange()
{
    m_host.prompter().ask(PromptIcon::Warning, PromptButtons::Ok, AppTitle(), tr("Frequency is out of range!"));
}

void FormChannelEdit::TextRxFreq_Commit()
{
    if (m_isAnalysing)
        return;
    const int n = channelIndex();
    const QString typed = m_TextRxFreq->text();
    const BandState band = m_host.document().band();
    FrequencyEdit result;
    // The change runs inside the document edit; result is filled by reference and read after it
    // returns.
    editChannel(EditSteps::Field::Rx, [&](RadioImage &image) {
        result = CommitRxText(image, n, typed, band, NewChannelCaller::ChannelEdit);
    });
    // Needed because m_committing suppressed the reload; setText shows the stored value and clears
    // isModified, so a later focus loss does not commit again.
    AnalyseOneChannel();
    // The warning comes after the reload, so the box already shows what was stored.
    if (result.outOfRange)
        warnOutOfRange();
}

void FormChannelEdit::TextTxFreq_Commit()
{
    if (m_isAnalysing)
        return;
    const int n = channelIndex();
    const QString typed = m_TextTxFreq->text();
    const BandState band = m_host.document().band();
    FrequencyEdit result;
    editChannel(EditSteps::Field::Tx, [&](RadioImage &image) {
        result = CommitTxText(image, n, typed, band, TxEditStyle::ChannelEdit);
    });
    AnalyseOneChannel();
    if (result.outOfRange)
        warnOutOfRange();
}

void FormChannelEdit::ComboTone_Click(QComboBox *combo, int index)
{
    if (m_isAnalysing || index < 0)
        return;
    const QString text = combo->itemText(index);
    commitTone(combo, text);
}

void FormChannelEdit::ComboTone_Commit(QComboBox *combo)
{
    // A disabled list belongs to an empty channel or, for encode, to a channel without TX, and is
    // never committed.
    if (m_isAnalysing || !combo->isEnabled())
        return;
    // commitTone returns the tone as stored; its list entry is selected, or the text is shown when
    // there is none.
    const QString text = commitTone(combo, combo->currentText());
    const int entry = combo->findText(text);
    combo->setCurrentIndex(entry);
    if (entry < 0)
        combo->setEditText(text);
}

QString FormChannelEdit::commitTone(QComboBox *combo, const QString &typed)
{
    const int n = channelIndex();
    const bool decode = combo == m_ComboDecode;
    QString text;
    editChannel(decode ? EditSteps::Field::Decode : EditSteps::Field::Encode, [&](RadioImage &image) {
        text = CommitToneText(image, n, decode ? ToneSide::Decode : ToneSide::Encode, typed);
    });
    return text;
}

// Commits the text boxes and tone lists the user has typed into but not yet
// committed with Enter.
void FormChannelEdit::commitModified()
{
    if (m_TextRxFreq->isModified())
        TextRxFreq_Commit();
    // The TX box is committed only while enabled, that is while the channel has a valid RX.
    if (m_TextTxFreq->isEnabled() && m_TextTxFreq->isModified())
        TextTxFreq_Commit();
    for (QComboBox *combo : {m_ComboDecode, m_ComboEncode})
        if (combo->isEnabled() && combo->lineEdit()->isModified())
            ComboTone_Commit(combo);
}

bool FormChannelEdit::filterKey(QWidget *control, QKeyEvent *event)
{
    // Shortcut chords pass through unfiltered.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar key = KeyCharacter(event);
    if (key.isNull())
        return false;
    // Enter commits the control's text and is consumed.
    if (key == QChar(u'\r')) {
        if (control == m_TextRxFreq)
            TextRxFreq_Commit();
        else if (control == m_TextTxFreq)
            TextTxFreq_Commit();
        else
            ComboTone_Commit(static_cast<QComboBox *>(control));
        return true;
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    QLineEdit *edit = combo ? combo->lineEdit() : static_cast<QLineEdit *>(control);
    // The tone lists here have no length limit.
    const QChar verdict = combo ? FilterToneKey(edit->text(), edit->hasSelectedText(), key, 0)
                                : FilterKeyPress(edit->text(), edit->hasSelectedText(), key);
    if (verdict.isNull())
        return true;
    if (verdict == key)
        return false;
    edit->insert(QString(verdict));
    return true;
}

bool FormChannelEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control)
        return false;
    if (event->type() == QEvent::KeyPress)
        return filterKey(control, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Focus lost to a popup, such as the list's own drop-down, or to another window leaves the
        // typing pending.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        // Leaving a box commits what was typed into it; passing through
        // without typing changes nothing.
        if (control == m_TextRxFreq && m_TextRxFreq->isModified())
            TextRxFreq_Commit();
        else if (control == m_TextTxFreq && m_TextTxFreq->isModified())
            TextTxFreq_Commit();
        else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->lineEdit()->isModified())
            ComboTone_Commit(combo);
    }
    // Always false, so the control still receives its focus event.
    return false;
}

void FormChannelEdit::closeEvent(QCloseEvent *event)
{
    // Pending typing is committed before the window closes, so it is not lost.
    commitModified();
    QWidget::closeEvent(event);
}

} // namespace zr515
