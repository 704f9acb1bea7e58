/*
 * Places the page tree and the separator strip by hand, holding positions in twips and turning
 * them into pixels only when geometry is set. layoutFor is the one place that sets that geometry;
 * it is called from the constructor, resizeEvent, fitLabels and the main window. A drag does not
 * move the strip itself: the event filter turns mouse moves over it into separatorDragged, and the
 * receiver clamps the position with clampSeparator and calls layoutFor back. The same filter turns
 * Enter and Space on the tree into nodeOpened.
 */
#include "shell/LeftPane.h"

#include "shell/Twips.h"

#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>

namespace zr515 {

namespace {
// layoutFor keeps the strip at least one pixel wide, however few pixels these twips come to.
constexpr int kSeparatorWidthTwips = 50;
} // namespace

LeftPane::LeftPane(QWidget *parent)
    : QWidget(parent), m_FrameTree(new QFrame(this)), m_TreeView1(new QTreeWidget(m_FrameTree)),
      m_PictureSeparator(new QWidget(this))
{
    setObjectName(QStringLiteral("PictureTree"));
    m_FrameTree->setObjectName(QStringLiteral("FrameTree"));
    m_FrameTree->setFrameShape(QFrame::NoFrame);
    m_TreeView1->setObjectName(QStringLiteral("TreeView1"));
    m_TreeView1->header()->hide();
    // The column is as wide as its widest label, so a narrow pane scrolls
    // sideways instead of cutting labels short.
    m_TreeView1->header()->setStretchLastSection(false);
    m_TreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_TreeView1->setRootIsDecorated(true);
    m_TreeView1->installEventFilter(this);
    connect(m_TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { emit nodeOpened(item); });
    m_PictureSeparator->setObjectName(QStringLiteral("PictureSeparator"));
    m_PictureSeparator->setCursor(Qt::SplitHCursor);
    m_PictureSeparator->setAutoFillBackground(true);
    m_PictureSeparator->setBackgroundRole(QPalette::Mid);
    m_PictureSeparator->installEventFilter(this);
    // At this point height() is still the widget's default; resizeEvent lays the pane out again
    // once it has its real size.
    layoutFor(m_separatorTwips);
}

// Example with a 9000-twip window: a cursor at 100 gives 120, at 5000 gives 4500, and at 3000
// stays 3000. An odd width rounds half up, so 9001 gives 4501.
int LeftPane::clampSeparator(int cursorTwips, int mainWindowWidthTwips)
{
    if (cursorTwips <= MinimumSeparatorTwips)
        return MinimumSeparatorTwips;
    if (cursorTwips > mainWindowWidthTwips / 2)
        return static_cast<int>(std::lround(mainWindowWidthTwips / 2.0));
    return cursorTwips;
}

void LeftPane::layoutFor(int xTwips)
{
    // The pane is 100 twips wider than the separator position; the tree fills
    // the part left of the separator, which sits at x with a width of 50.
    m_separatorTwips = xTwips;
    setFixedWidth(TwipsToPixels(xTwips + 100));
    const int separatorLeft = TwipsToPixels(xTwips);
    m_PictureSeparator->setGeometry(separatorLeft, 0, std::max(1, TwipsToPixels(kSeparatorWidthTwips)),
                                    height());
    m_FrameTree->setGeometry(0, 0, separatorLeft, height());
    m_TreeView1->setGeometry(m_FrameTree->rect());
}

// Each label needs its indent plus its text width plus margins. depth counts one indent for the
// root decoration and one per ancestor, so a child of the top node needs two indentations.
int LeftPane::labelsWidth() const
{
    const QFontMetrics metrics(m_TreeView1->font());
    // The item's text margins, as the item view draws them, and a little air.
    const int margins =
        2 * (m_TreeView1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_TreeView1) + 1) + 2;
    int widest = 0;
    // The iterator also walks collapsed nodes, so the width covers labels not yet on screen.
    for (QTreeWidgetItemIterator it(m_TreeView1); *it; ++it) {
        int depth = m_TreeView1->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem *parent = (*it)->parent(); parent; parent = parent->parent())
            ++depth;
        widest = std::max(widest, depth * m_TreeView1->indentation() +
                                      metrics.horizontalAdvance((*it)->text(0)) + margins);
    }
    return widest + 2 * m_TreeView1->frameWidth();
}

void LeftPane::fitLabels()
{
    for (QTreeWidgetItemIterator it(m_TreeView1); *it; ++it)
        (*it)->setToolTip(0, (*it)->text(0));
    // labelsWidth() is in pixels and is turned into twips here to compare it with the separator
    // position.
    const int neededTwips = labelsWidth() * TwipsPerPixel;
    if (neededTwips > m_separatorTwips)
        layoutFor(neededTwips);
}

void LeftPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFor(m_separatorTwips);
}

bool LeftPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_TreeView1 && event->type() == QEvent::KeyPress) {
        // Enter and Space open the current node, as a click does.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        // Keypad Enter carries KeypadModifier, which is masked off so that it still counts; with
        // Shift, Ctrl or Alt held, the key goes on to the tree. Returning true keeps the tree from
        // also acting on it.
        if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            m_TreeView1->currentItem()) {
            emit nodeOpened(m_TreeView1->currentItem());
            return true;
        }
    }
    if (watched != m_PictureSeparator)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Press and release only switch m_dragging; a move while it is unset is swallowed and
        // reports nothing.
        m_dragging = true;
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Mapped to the top-level window, whose width the receiver clamps against, rather than
            // to this pane.
            const QPoint inWindow = m_PictureSeparator->mapTo(window(), mouse->position().toPoint());
            emit separatorDragged(inWindow.x());
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace zr515
