/*
 * Dialog that sets one channel's TX frequency, starting from its RX frequency. The constructor
 * shows the RX text read-only and copies it into the TX box, selected so typing replaces it. Key
 * presses in the TX box pass through FilterKeyPress, which can drop, swap or commit them.
 * CommandOK_Click writes the box through CommitTxText as one undoable Document::edit, warns when
 * the result is out of range and closes the dialog either way.
 */
#include "editors/FormFrequencyCopy.h"

#include "editors/EditorHost.h"
#include "model/Document.h"
#include "model/EditRules.h"
#include "model/EditSteps.h"
#include "editors/InputValidators.h"
#include "editors/KeyCharacter.h"
#include "model/ChannelCodec.h"
#include "model/Codecs.h"
#include "model/Product.h"
#include "platform/Prompter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zr515 {

namespace {
// Client area 4215 x 2595 twips.
constexpr int ClientWidth = 281;
constexpr int ClientHeight = 173;
} // namespace

// The channel is clamped into 1..ImageMap::ChannelCount, so 0 becomes 1 and a number past the last
// channel becomes the last.
FormFrequencyCopy::FormFrequencyCopy(EditorHost &host, int channel,
                                     const QString &rxText, QWidget *parent)
    : QDialog(parent),
      m_host(host),
      m_channel(qBound(1, channel, ImageMap::ChannelCount))
{
    // Client area fixed at 4215 / 15 = 281 by 2595 / 15 = 173 pixels; the dialog cannot be
    // resized.
    setFixedSize(ClientWidth, ClientHeight);

    m_LabelRxFreq = new QLabel(this);
    m_LabelRxFreq->setObjectName(QStringLiteral("LabelRxFreq"));
    m_TextRxFreq = new QLineEdit(this);
    m_TextRxFreq->setObjectName(QStringLiteral("TextRxFreq"));
    // The RX box only displays the source frequency; disabled, it takes neither focus nor edits.
    m_TextRxFreq->setEnabled(false);
    m_LabelTxFreq = new QLabel(this);
    m_LabelTxFreq->setObjectName(QStringLiteral("LabelTxFreq"));
    m_TextTxFreq = new QLineEdit(this);
    m_TextTxFreq->setObjectName(QStringLiteral("TextTxFreq"));
    m_LabelRxFreq->setBuddy(m_TextRxFreq);
    m_LabelTxFreq->setBuddy(m_TextTxFreq);
    m_CommandOK = new QPushButton(this);
    m_CommandOK->setObjectName(QStringLiteral("CommandOK"));
    m_CommandCancel = new QPushButton(this);
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    m_CommandHelp = new QPushButton(this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(14);
    fields->addWidget(m_LabelRxFreq, 0, 0);
    fields->addWidget(m_TextRxFreq, 0, 1);
    fields->addWidget(m_LabelTxFreq, 1, 0);
    fields->addWidget(m_TextTxFreq, 1, 1);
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

    m_TextRxFreq->setText(rxText);
    m_TextTxFreq->setText(rxText);
    // Whole text selected with the caret at the start, so typing replaces it.
    m_TextTxFreq->setSelection(static_cast<int>(rxText.size()), -static_cast<int>(rxText.size()));
    m_TextTxFreq->setValidator(new FrequencyValidator(m_TextTxFreq));
    // The filter sees the box's keys before the box does; see eventFilter.
    m_TextTxFreq->installEventFilter(this);
    m_TextTxFreq->setFocus();

    // Enter is handled by the text box itself; no button may take it first.
    for (QPushButton *button : {m_CommandOK, m_CommandCancel, m_CommandHelp})
        button->setAutoDefault(false);

    connect(m_CommandOK, &QPushButton::clicked, this, &FormFrequencyCopy::CommandOK_Click);
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_CommandHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("freqcopy.htm")); });
}

void FormFrequencyCopy::ApplyLanguage()
{
    setWindowTitle(tr("Frequency Copy"));
    m_LabelRxFreq->setText(tr("Receive"));
    m_LabelTxFreq->setText(tr("Transmit"));
    m_CommandOK->setText(tr("&OK"));
    m_CommandCancel->setText(tr("&Cancel"));
    m_CommandHelp->setText(tr("&Help"));
}

bool FormFrequencyCopy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_TextTxFreq || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    // Shortcuts (paste among them) are the box's own; the validator checks what they bring.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // A null character means the key types nothing, such as an arrow key, so the box handles it
    // itself.
    const QChar typed = KeyCharacter(key);
    if (typed.isNull())
        return false;

    // FilterKeyPress decides from the current text and whether a selection would be replaced: a
    // null result drops the key, a carriage return commits, another character is inserted in place
    // of the one typed, and the same character is left to the box and its validator.
    const QChar accepted =
        FilterKeyPress(m_TextTxFreq->text(), m_TextTxFreq->hasSelectedText(), typed);
    if (accepted.isNull())
        return true;
    if (accepted == u'\r') {
        CommandOK_Click();
        return true;
    }
    if (accepted != typed) {
        // insert replaces any selected text, as typing would.
        m_TextTxFreq->insert(QString(accepted));
        return true;
    }
    return false;
}

void FormFrequencyCopy::CommandOK_Click()
{
    // n is the 0-based record index; channel stays 1-based for the undo label.
    const int n = m_channel - 1;
    const int channel = m_channel;
    const QString text = m_TextTxFreq->text();
    Document &document = m_host.document();
    // The current band goes to CommitTxText with the frequency-copy style; the change function
    // fills result with the stored text and a range flag.
    const BandState band = document.band();
    // An empty box clears the TX frequency only; the encode tone stays.
    FrequencyEdit result;
    document.edit([channel] { return EditSteps::frequencyCopy(channel); }, EditScope::channel(n),
                  [&](RadioImage &image) { result = CommitTxText(image, n, text, band, TxEditStyle::FrequencyCopy); });
    // An out-of-range result still closes the dialog after the warning.
    if (result.outOfRange)
        m_host.prompter().inform(PromptIcon::Warning, AppTitle(), tr("Frequency is out of range!"));
    // A non-empty box shows the text CommitTxText returned before the dialog closes.
    if (!text.isEmpty())
        m_TextTxFreq->setText(result.text);
    accept();
}

} // namespace zr515
