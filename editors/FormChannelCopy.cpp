/*
 * A dialog that copies the record of one channel onto a target channel picked from a list, as one
 * undoable document edit. The constructor clamps the source to 1..ImageMap::ChannelCount, shows it
 * read-only, fills the target list with every channel number and preselects the source, so the
 * target starts equal to the source. Choosing in the list only updates m_target. Copy hands the
 * document a factory for the undo step, the zero-based target as edit scope, and a change that
 * calls CopyChannel. The dialog is not closed by a copy, so the same source can be copied again to
 * another target.
 */
#include "editors/FormChannelCopy.h"

#include "editors/EditorHost.h"
#include "model/Document.h"
#include "model/EditSteps.h"
#include "model/ChannelCodec.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zr515 {

namespace {
// Client area 5310 x 1830 twips.
constexpr int ClientWidth = 354;
constexpr int ClientHeight = 122;
constexpr int Margin = 16;
constexpr int RowTop = 24;
constexpr int FieldHeight = 24;
constexpr int FromWidth = 48;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 28;
constexpr int GapPadding = 8;
} // namespace

FormChannelCopy::FormChannelCopy(EditorHost &host, int channel, QWidget *parent)
    : QDialog(parent),
      m_host(host),
      m_source(qBound(1, channel, ImageMap::ChannelCount)),
      m_target(m_source)
{
    // The geometry set in ApplyLanguage is in absolute pixels within this size, so the window
    // cannot be resized.
    setFixedSize(ClientWidth, ClientHeight);

    m_LabelChannelCopy = new QLabel(this);
    m_LabelChannelCopy->setObjectName(QStringLiteral("LabelChannelCopy"));
    m_TextChannelFrom = new QLineEdit(this);
    m_TextChannelFrom->setObjectName(QStringLiteral("TextChannelFrom"));
    m_TextChannelFrom->setEnabled(false);
    m_TextChannelFrom->setAlignment(Qt::AlignCenter);
    m_ComboChannelTo = new QComboBox(this);
    m_ComboChannelTo->setObjectName(QStringLiteral("ComboChannelTo"));
    m_CommandCopy = new QPushButton(this);
    m_CommandCopy->setObjectName(QStringLiteral("CommandCopy"));
    m_CommandCancel = new QPushButton(this);
    m_CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    m_CommandHelp = new QPushButton(this);
    m_CommandHelp->setObjectName(QStringLiteral("CommandHelp"));

    // Must follow the creation of every widget: it dereferences all six pointers and measures the
    // label's font.
    ApplyLanguage();

    m_TextChannelFrom->setText(QString::number(m_source));
    m_ComboChannelTo->clear();
    for (int c = 1; c <= ImageMap::ChannelCount; ++c)
        m_ComboChannelTo->addItem(QString::number(c));
    // Index is channel minus one; with the source clamped it is always in range. No handler is
    // connected yet, so m_target keeps its initial value here.
    m_ComboChannelTo->setCurrentIndex(m_source - 1);

    connect(m_ComboChannelTo, &QComboBox::currentIndexChanged, this,
            &FormChannelCopy::ComboChannelTo_Click);
    connect(m_CommandCopy, &QPushButton::clicked, this, &FormChannelCopy::CommandCopy_Click);
    connect(m_CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_CommandHelp, &QPushButton::clicked, this,
            [this] { m_host.showHelpTopic(QStringLiteral("chcopy.htm")); });

    m_ComboChannelTo->setFocus();
}

// Captions are set before any geometry, because positions are measured from the translated label
// text.
void FormChannelCopy::ApplyLanguage()
{
    setWindowTitle(tr("Copy Channel"));
    m_LabelChannelCopy->setText(tr("Channel               To Channel"));
    m_CommandCopy->setText(tr("C&opy"));
    m_CommandCancel->setText(tr("&Close"));
    m_CommandHelp->setText(tr("&Help"));

    // One label spans the row; the source box sits in the run of blanks
    // between its two words and the target list follows the second word.
    const QString caption = m_LabelChannelCopy->text();
    // The first word, skipping leading blanks; for "Channel               To Channel" this gives
    // "Channel".
    const QString first = caption.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    // Everything after the first blank, trimmed: "To Channel" in the example above.
    const QString second = caption.mid(caption.indexOf(QLatin1Char(' ')))
                               .trimmed();
    const QFontMetrics metrics(m_LabelChannelCopy->font());
    const int labelWidth = metrics.horizontalAdvance(caption);
    // The x offset inside the label where the second word begins, measured back from the label's
    // end.
    const int secondStart = labelWidth - metrics.horizontalAdvance(second);
    m_LabelChannelCopy->setGeometry(Margin, RowTop, labelWidth, FieldHeight);

    const int firstEnd = Margin + metrics.horizontalAdvance(first);
    const int gapEnd = Margin + secondStart;
    const int fromWidth = qMin(FromWidth, qMax(24, gapEnd - firstEnd - 2 * GapPadding));
    m_TextChannelFrom->setGeometry((firstEnd + gapEnd - fromWidth) / 2, RowTop, fromWidth,
                                   FieldHeight);
    const int comboLeft = Margin + labelWidth + GapPadding;
    // Width left to the right margin, held to 56..90: a 250-pixel label puts the list at 16+250+8
    // = 274, leaving 354-16-274 = 64.
    m_ComboChannelTo->setGeometry(comboLeft, RowTop,
                                  qBound(56, ClientWidth - Margin - comboLeft, 90), FieldHeight);

    // 122 - 16 - 28 = 78.
    const int buttonTop = ClientHeight - Margin - ButtonHeight;
    // (354 - 32 - 288) / 2 = 17, so Copy sits at 16, Close at 16+96+17 = 129 and Help at 354-16-96
    // = 242.
    const int spacing = (ClientWidth - 2 * Margin - 3 * ButtonWidth) / 2;
    m_CommandCopy->setGeometry(Margin, buttonTop, ButtonWidth, ButtonHeight);
    m_CommandCancel->setGeometry(Margin + ButtonWidth + spacing, buttonTop, ButtonWidth,
                                 ButtonHeight);
    m_CommandHelp->setGeometry(ClientWidth - Margin - ButtonWidth, buttonTop, ButtonWidth,
                               ButtonHeight);
}

void FormChannelCopy::ComboChannelTo_Click(int index)
{
    // Index -1 arrives only when the list has no current item; ignoring it keeps m_target within
    // 1..16.
    if (index >= 0)
        m_target = index + 1;
}

void FormChannelCopy::CommandCopy_Click()
{
    // Copying a channel onto itself is no change and no undo step.
    const int from = m_source;
    const int to = m_target;
    // from and to are captured by value, so the step factory and the change use the channels
    // chosen at this click.
    m_host.document().edit([from, to] { return EditSteps::copyChannel(from, to); },
                           EditScope::channel(to - 1),
                           [from, to](RadioImage &image) { CopyChannel(image, from, to); });
}

} // namespace zr515
