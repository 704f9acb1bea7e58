#pragma once

#include <QWidget>

class QFrame;
class QTreeWidget;
class QTreeWidgetItem;

namespace zr515 {

// The main window's left pane: the page tree (TreeView1 in FrameTree in
// PictureTree) and the separator strip the user drags to resize it. Positions
// are kept in twips, as the layout rules are written in them.
class LeftPane : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(LeftPane)

public:
    static constexpr int InitialSeparatorTwips = 2500;
    static constexpr int MinimumSeparatorTwips = 120;

    explicit LeftPane(QWidget *parent = nullptr);

    QTreeWidget *tree() const { return m_TreeView1; }
    QWidget *separator() const { return m_PictureSeparator; }
    int separatorTwips() const { return m_separatorTwips; }

    // Lays the pane out for a separator at x twips from its left edge.
    void layoutFor(int xTwips);
    // The clamp of a drag: at least 120 twips, at most half the main window.
    static int clampSeparator(int cursorTwips, int mainWindowWidthTwips);
    // After the tree's texts changed: each node gets its text as tooltip, and
    // the separator moves right as far as the widest label needs (never left).
    // A pane dragged narrower than its labels scrolls sideways.
    void fitLabels();

signals:
    void separatorDragged(int clientX);
    // A node was clicked, or Enter or Space was pressed on it.
    void nodeOpened(QTreeWidgetItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int labelsWidth() const;

    QFrame *m_FrameTree;
    QTreeWidget *m_TreeView1;
    QWidget *m_PictureSeparator;
    int m_separatorTwips = InitialSeparatorTwips;
    bool m_dragging = false;
};

} // namespace zr515
