#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

namespace zr515 {

class ChannelTableModel;

// The in-place editors of the channel grid: the frequency text box "Text1"
// for columns 1-2 and the combo boxes "Combo1_0".."Combo1_4" for columns 3-7.
// It filters their keys, and commits an editor on Enter, when it loses the
// focus, or on request (commitOpenEditor); the commit itself is the model's
// setData. At most one editor is open at a time.
class ChannelGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY(ChannelGridDelegate)

public:
    // The grid's tone editors stop at this many characters.
    static constexpr int ToneMaxLength = 5;

    explicit ChannelGridDelegate(const ChannelTableModel &model, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    // The editor currently open, or null.
    QWidget *openEditor() const { return m_editor; }
    // Commits and closes the open editor; false when none is open.
    bool commitOpenEditor();

signals:
    // An editor of the cell (row, column) was committed and closed; byEnter
    // when the user pressed Enter in it.
    void editorCommitted(int row, int column, bool byEnter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void commitAndClose(QWidget *editor, bool byEnter);
    bool filterKey(QWidget *editor, QKeyEvent *event);

    const ChannelTableModel &m_model;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editorIndex;
    bool m_committing = false;
};

} // namespace zr515
