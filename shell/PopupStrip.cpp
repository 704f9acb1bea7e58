/*
 * Shows a bold message in tooltip colours along the bottom of its parent and removes it in steps
 * driven by the owner's timer. popUp() sets the text, the hold count and the full height. Each
 * tick() first counts the hold down, then takes ShrinkStepTwips off the height, and finally hides
 * the strip and restores the full height for the next message.
 */
#include "shell/PopupStrip.h"

#include "shell/Twips.h"

#include <QHBoxLayout>
#include <QLabel>

namespace zr515 {

PopupStrip::PopupStrip(QWidget *parent)
    : QWidget(parent), m_LabelPopMessage(new QLabel(this))
{
    setObjectName(QStringLiteral("PicturePop"));
    m_LabelPopMessage->setObjectName(QStringLiteral("LabelPopMessage"));
    m_LabelPopMessage->setAlignment(Qt::AlignCenter);
    QFont font = m_LabelPopMessage->font();
    font.setBold(true);
    m_LabelPopMessage->setFont(font);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_LabelPopMessage);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    setPalette(palette);
    applyHeight();
    hide();
}

void PopupStrip::popUp(const QString &text, int holdTicks)
{
    m_LabelPopMessage->setText(text);
    m_holdTicks = holdTicks;
    m_heightTwips = FullHeightTwips;
    applyHeight();
    show();
    raise();
}

QString PopupStrip::message() const
{
    return m_LabelPopMessage->text();
}

// With the defaults this gives 2 holding ticks, then 39 shrinking ticks from 400 down to 10 twips,
// then one finishing tick.
PopupStrip::Tick PopupStrip::tick()
{
    if (isHidden())
        return Tick::Idle;
    if (m_holdTicks != 0) {
        --m_holdTicks;
        return Tick::Holding;
    }
    if (m_heightTwips > ShrinkStepTwips) {
        m_heightTwips -= ShrinkStepTwips;
        applyHeight();
        return Tick::Shrinking;
    }
    m_heightTwips = FullHeightTwips;
    applyHeight();
    hide();
    return Tick::Finished;
}

void PopupStrip::applyHeight()
{
    // At least one pixel high, spanning the parent's full width at its bottom edge.
    const int height = std::max(1, TwipsToPixels(m_heightTwips));
    if (parentWidget())
        setGeometry(0, parentWidget()->height() - height, parentWidget()->width(), height);
    else
        resize(width(), height);
}

void PopupStrip::followParent()
{
    applyHeight();
}

} // namespace zr515
