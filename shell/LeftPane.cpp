#include "shell/LeftPane.h"

#include "shell/Twips.h"

#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include <cmath>

namespace zr515 {

namespace {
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
    m_TreeView1->setRootIsDecorated(true);
    m_PictureSeparator->setObjectName(QStringLiteral("PictureSeparator"));
    m_PictureSeparator->setCursor(Qt::SplitHCursor);
    m_PictureSeparator->setAutoFillBackground(true);
    m_PictureSeparator->setBackgroundRole(QPalette::Mid);
    m_PictureSeparator->installEventFilter(this);
    layoutFor(m_separatorTwips);
}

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

void LeftPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutFor(m_separatorTwips);
}

bool LeftPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_PictureSeparator)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = true;
        return true;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return true;
    case QEvent::MouseMove:
        if (m_dragging) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint inWindow = m_PictureSeparator->mapTo(window(), mouse->position().toPoint());
            emit separatorDragged(inWindow.x());
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace zr515
