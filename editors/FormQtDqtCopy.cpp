/*
 * A dialog that sets one channel's encode tone, pre-filled with the decode tone text the caller
 * passes in. The constructor shows that decode text read-only, loads the tone list and selects the
 * pre-filled encode text. eventFilter filters typed keys with KeyCharacter and FilterToneKey,
 * while ToneValidator covers pasted or dropped text. Leaving the box or pressing Enter normalises
 * the text; Enter then commits through CommandOK_Click, which writes the tone in one
 * Document::edit step for that channel and accepts. Cancel rejects and changes nothing.
 */
#include "editors/FormQtDqtCopy.h"

#include "editors/EditorHost.h"
#include "model/Document.h"
#include "model/EditRules.h"
#include "model/EditSteps.h"
#include "editors/InputValidators.h"
#include "editors/KeyCharacter.h"
#include "model/ChannelCodec.h"
#include "model/Codecs.h"
#include "model/OptionLists.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Client area 4365 x 2805 twips.
constexpr int ClientWidth = 291;
// Both sizes are the twips divided by 15: 4365 / 15 = 291 and 2805 / 15 = 187.
constexpr int ClientHeight = 187;
// A typed tone is at most "D023N" long; a selection may always be typed over.
constexpr int EncodeMaxLength = 5;
} // namespace

// The channel is clamped to 1..ImageMap::ChannelCount, so 0 becomes 1.
FormQtDqtCopy::FormQtDqtCopy(EditorHost &host, int channel,
                             const QString &decodeText, QWidget *parent)
    : QDialog(parent),
      m_host(host),
      m_channel(qBound(1, channel, ImageMap::ChannelCount))
{
    setFixedSize(ClientWidth, ClientHeight);

    m_LabelDecode = new QLabel(this);
    m_LabelDecode->setObjectName(QStringLiteral("LabelDecode"));
    m_TextDecode = new QLineEdit(this);
    m_TextDecode->setObjectName(QStringLiteral("TextDecode"));
    // Disabled, because the decode tone is only shown here, never edited.
    m_TextDecode->setEnabled(false);
    m_LabelEncode = new QLabel(this);
    m_LabelEncode->setObjectName(QStringLiteral("LabelEncode"));
    m_ComboEncode = new QComboBox(this);
    m_ComboEncode->setObjectName(QStringLiteral("ComboEncode"));
    m_ComboEncode->setEditable(true);
    // Typed text is checked key by key; nothing may complete or add entries.
    m_ComboEncode->setCompleter(nullptr);
    m_ComboEncode->setInsertPolicy(QComboBox::NoInsert);
    m_ComboEncode->setMaxVisibleItems(16);
    // Refuses lower case and caps the text at EncodeMaxLength characters, however the text
    // arrives.
    m_ComboEncode->setValidator(new ToneValidator(EncodeMaxLength, /*lowerCaseRejected=*/true, m_ComboEncode));
    m_LabelEncode->setBuddy(m_ComboEncode);
    m_CommandOK = new QPushButton(this);
    m_CommandOK->setObjectName(QStringLiteral("CommandOK"));
    m_CommandCancel = new QPushButton(this);
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    m_CommandHelp = new QPushButton(this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(14);
    fields->addWidget(m_LabelDecode, 0, 0);
    fields->addWidget(m_TextDecode, 0, 1);
    fields->addWidget(m_LabelEncode, 1, 0);
    fields->addWidget(m_ComboEncode, 1, 1);
    fields->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_CommandOK);
    buttons->addWidget(m_CommandCancel);
    buttons->addWidget(m_CommandHelp);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(fields);
    layout->addStretch(1);
    layout->addLayout(buttons);

    ApplyLanguage();

    m_TextDecode->setText(decodeText);
    m_ComboEncode->clear();
    m_ComboEncode->addItems(FillToneList());
    m_ComboEncode->setEditText(decodeText);
    QLineEdit *edit = m_ComboEncode->lineEdit();
    // Selecting backwards from the end covers the whole pre-filled text, as in setSelection(5, -5)
    // for a five-character tone, so the first key typed replaces it.
    edit->setSelection(static_cast<int>(decodeText.size()), -static_cast<int>(decodeText.size()));
    m_enterPressed = false;

    // The combo box forwards its keys to its line edit; watch both so the
    // rules hold whichever of them the platform delivers a key to.
    m_ComboEncode->installEventFilter(this);
    edit->installEventFilter(this);
    m_ComboEncode->setFocus();

    // With no auto-default button, Return presses nothing by itself, and the event filter alone
    // turns Enter into OK.
    for (QPushButton *button : {m_CommandOK, m_CommandCancel, m_CommandHelp})
        button->setAutoDefault(false);

    connect(m_CommandOK, &QPushButton::clicked, this, &FormQtDqtCopy::CommandOK_Click);
    // Cancel closes the dialog without touching the document.
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_CommandHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("qtdqtcopy.htm")); });
}

void FormQtDqtCopy::ApplyLanguage()
{
    setWindowTitle(tr("QT/DQT Copy"));
    m_LabelDecode->setText(tr("Decode"));
    m_LabelEncode->setText(tr("Encode"));
    m_CommandOK->setText(tr("&OK"));
    m_CommandCancel->setText(tr("&Cancel"));
    m_CommandHelp->setText(tr("&Help"));
}

// Returning true swallows the event. Anything not aimed at the encode box or its line edit goes to
// the base class.
bool FormQtDqtCopy::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *edit = m_ComboEncode->lineEdit();
    if (watched != m_ComboEncode && watched != edit)
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::FocusOut) {
        // Opening the drop-down list is not leaving the box.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            ComboEncode_LostFocus();
        // Returning false lets the box still handle its own focus loss.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    auto *key = static_cast<QKeyEvent *>(event);
    // Shortcuts (paste among them) are the box's own; the validator checks what they bring.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Enter is swallowed and normalises the text first, as leaving the box does; the flag then
    // makes ComboEncode_LostFocus commit.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        m_enterPressed = true;
        ComboEncode_LostFocus();
        return true;
    }
    const QChar typed = KeyCharacter(key);
    if (typed.isNull())
        return false;  // caret movement, Delete, Tab, Escape, list keys, shortcuts

    // A null result means the key is refused, so returning true drops it. An accepted key goes on
    // to the line edit.
    const QChar accepted = FilterToneKey(edit->text(), edit->hasSelectedText(), typed,
                                         EncodeMaxLength, /*lowerCaseRejected=*/true);
    return accepted.isNull();
}

// The flag is cleared before committing, so any later call, such as a focus-out after the dialog
// accepts, only normalises again.
void FormQtDqtCopy::ComboEncode_LostFocus()
{
    m_ComboEncode->setEditText(NormaliseToneText(m_ComboEncode->currentText()));
    if (m_enterPressed) {
        m_enterPressed = false;
        CommandOK_Click();
    }
}

void FormQtDqtCopy::CommandOK_Click()
{
    // Normalising again is harmless and covers an OK reached without the box
    // ever losing the focus.
    const int channel = m_channel;
    const QString typed = m_ComboEncode->currentText();
    // The step name uses the 1-based channel, while EditScope and CommitToneText take the 0-based
    // index: channel 3 is index 2.
    m_host.document().edit([channel] { return EditSteps::toneCopy(channel); }, EditScope::channel(channel - 1),
                           [&](RadioImage &image) { CommitToneText(image, channel - 1, ToneSide::Encode, typed); });
    accept();
}

} // namespace zr515
