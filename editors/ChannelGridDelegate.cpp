/*
 * Supplies the channel grid's in-place editors: a validated line edit for the Rx and Tx columns,
 * and a combo box for the Decode through Scan columns, where only the two tone combos are
 * editable. The open editor and its cell are kept in m_editor and m_editorIndex. eventFilter acts
 * only on that editor: it filters its keys and commits on Enter or when the focus leaves.
 * commitAndClose emits commitData, which makes the view call setModelData and so the model's
 * setData, then closes the editor and reports the cell through editorCommitted.
 */
#include "editors/ChannelGridDelegate.h"

#include "editors/ChannelTableModel.h"
#include "editors/InputValidators.h"
#include "editors/KeyCharacter.h"
#include "model/Codecs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zr515 {

namespace {
using Model = ChannelTableModel;

bool isToneColumn(int column)
{
    return column == Model::ColumnDecode || column == Model::ColumnEncode;
}

// Set on an editor once it holds the cell text, so that a rebuild of the
// grid while it is open does not overwrite what the user has typed.
const char kLoadedProperty[] = "zr515LoadedFromCell";

// Applies a key filter's verdict to a line edit: swallow the key, let it
// through, or type the changed character instead. Returns true when the
// original event is consumed.
bool applyVerdict(QLineEdit *edit, QChar typed, QChar verdict)
{
    // A null verdict means the key is rejected: the event is consumed and nothing is typed.
    if (verdict.isNull())
        return true;
    if (verdict == typed)
        return false;
    // The replacement character is inserted in place of the typed one, and the original event is
    // consumed.
    edit->insert(QString(verdict));
    return true;
}
} // namespace

ChannelGridDelegate::ChannelGridDelegate(const ChannelTableModel &model, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

// Columns outside Rx/Tx and Decode..Scan get no editor, so the channel and More cells cannot be
// edited in place.
QWidget *ChannelGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    const int column = index.column();
    const QString header = m_model.headerData(column, Qt::Horizontal).toString();
    QWidget *editor = nullptr;
    if (column == Model::ColumnRx || column == Model::ColumnTx) {
        auto *text = new QLineEdit(parent);
        text->setObjectName(QStringLiteral("Text1"));
        text->setAlignment(Qt::AlignCenter);
        text->setValidator(new FrequencyValidator(text));
        editor = text;
    } else if (column >= Model::ColumnDecode && column <= Model::ColumnScan) {
        auto *combo = new QComboBox(parent);
        // The suffix counts from the Decode column, so the Decode combo is Combo1_0 and each later
        // column adds one.
        combo->setObjectName(QStringLiteral("Combo1_%1").arg(column - Model::ColumnDecode));
        const bool tone = isToneColumn(column);
        combo->setEditable(tone);
        if (tone) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            // Typed tones are taken as typed; completion would change them.
            combo->setCompleter(nullptr);
            combo->setValidator(new ToneValidator(ToneMaxLength, false, combo));
        }
        // Power, Spacing and Scan each have their own list; the two tone columns both use the tone
        // list.
        combo->addItems(column == Model::ColumnPower     ? m_model.powerList()
                        : column == Model::ColumnSpacing ? m_model.spacingList()
                        : column == Model::ColumnScan    ? m_model.scanList()
                                                         : m_model.toneList());
        // Tone lists show at most 12 entries at a time; the short option lists show every entry.
        combo->setMaxVisibleItems(tone ? 12 : combo->count());
        editor = combo;
    }
    if (!editor)
        return nullptr;
    editor->setAccessibleName(header);
    // These members are mutable because createEditor is const, and eventFilter and
    // commitOpenEditor need to know the open editor.
    m_editor = editor;
    m_editorIndex = index;
    return editor;
}

void ChannelGridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // The tracked editor is cleared only when that same editor is destroyed; destroying an older
    // editor leaves a newer one tracked.
    if (editor == m_editor)
        m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void ChannelGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // The property makes each editor load its cell at most once, which is what protects typed text
    // during a grid rebuild.
    if (editor->property(kLoadedProperty).toBool())
        return;
    editor->setProperty(kLoadedProperty, true);
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(text);
        edit->selectAll();
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // For tone cells the index is set first, because selecting an entry rewrites the edit
        // text. The cell text then goes back into the edit even when no entry matches (entry =
        // -1). For option cells an unknown text falls back to the first entry.
        const int entry = combo->findText(text);
        if (isToneColumn(index.column())) {
            combo->setCurrentIndex(entry);
            combo->setEditText(text);
            combo->lineEdit()->selectAll();
        } else {
            combo->setCurrentIndex(entry >= 0 ? entry : 0);
        }
    }
}

void ChannelGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                       const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        model->setData(index, edit->text());
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Tone columns commit the text as typed; option columns commit the list position, which
        // the model maps back to an entry.
        if (isToneColumn(index.column()))
            model->setData(index, combo->currentText());
        else if (combo->currentIndex() >= 0)  // no entry picked: nothing to write
            model->setData(index, combo->currentIndex());
    }
}

void ChannelGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

bool ChannelGridDelegate::commitOpenEditor()
{
    if (!m_editor)
        return false;
    commitAndClose(m_editor, false);
    return true;
}

void ChannelGridDelegate::commitAndClose(QWidget *editor, bool byEnter)
{
    // Emitting commitData and closeEditor can move the focus and re-enter through eventFilter.
    // m_committing stops that second commit.
    if (m_committing || !editor)
        return;
    m_committing = true;
    // The cell is read before the emits, which run model and view code.
    const int row = m_editorIndex.row();
    const int column = m_editorIndex.column();
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_editor = nullptr;
    m_committing = false;
    emit editorCommitted(row, column, byEnter);
}

bool ChannelGridDelegate::filterKey(QWidget *editor, QKeyEvent *event)
{
    // Keys with Ctrl, Alt or Meta are left alone, so shortcuts reach the editor and the view
    // unfiltered.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar key = KeyCharacter(event);
    if (key == QChar(u'\r')) {
        commitAndClose(editor, true);
        return true;
    }
    // Keys that produce no character, such as the arrows, are not filtered.
    if (key.isNull())
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        return applyVerdict(edit, key, FilterKeyPress(edit->text(), edit->hasSelectedText(), key));
    auto *combo = qobject_cast<QComboBox *>(editor);
    // Non-editable option combos type nothing, so their keys pass through.
    if (combo && combo->isEditable()) {
        QLineEdit *edit = combo->lineEdit();
        return applyVerdict(edit, key,
                            FilterToneKey(edit->text(), edit->hasSelectedText(), key, ToneMaxLength));
    }
    return false;
}

bool ChannelGridDelegate::eventFilter(QObject *watched, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(watched);
    // Editors other than the tracked one get the base delegate's handling.
    if (!editor || editor != m_editor)
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        return filterKey(editor, static_cast<QKeyEvent *>(event));
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // A combo's own list, a message box or another application taking
        // the focus is not the user leaving the cell.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        const QWidget *next = QApplication::focusWidget();
        // Focus moving into a child of the editor, such as the combo's own line edit, stays inside
        // the cell.
        if (next && editor->isAncestorOf(next))
            return false;
        commitAndClose(editor, false);
        // false lets the focus event still reach the editor after the commit.
        return false;
    }
    default:
        return false;
    }
}

} // namespace zr515
