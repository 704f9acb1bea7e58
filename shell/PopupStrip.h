#pragma once

#include <QWidget>

class QLabel;

namespace zr515 {

// The strip that pops up at the bottom of the main window to report a
// finished transfer: it stays for holdTicks() ticks of the main
// window's timer, then shrinks by 10 twips every 50 ms and disappears.
class PopupStrip : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(PopupStrip)

public:
    static constexpr int FullHeightTwips = 400;
    static constexpr int ShrinkStepTwips = 10;

    explicit PopupStrip(QWidget *parent = nullptr);

    // Shows the message fully for the given number of ticks.
    void popUp(const QString &text, int holdTicks = 2);
    QString message() const;
    int heightTwips() const { return m_heightTwips; }
    // Ticks the message still stays fully shown.
    int holdTicks() const { return m_holdTicks; }

    enum class Tick { Idle, Holding, Shrinking, Finished };
    // One timer tick while the strip is visible; the caller sets its timer to
    // 50 ms while shrinking and back to 500 ms when finished.
    Tick tick();

    // Keeps the strip along the bottom edge of its parent after a resize.
    void followParent();

private:
    void applyHeight();

    int m_holdTicks = 0;
    QLabel *m_LabelPopMessage;
    int m_heightTwips = FullHeightTwips;
};

} // namespace zr515
