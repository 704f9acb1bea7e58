/*
 * Paints each toolbar icon with QPainter onto a new 32 by 32 transparent pixmap and wraps it in a
 * QIcon; nothing is cached, so each call paints afresh. MakeToolIcon prepares the pixmap and
 * antialiasing, and paint() picks the drawing by the ToolIcon value. New draws on the page from
 * drawPage, while Read and Write share the radio from drawRadio and differ only in drawArrow's
 * direction and colour. All coordinates are pixels in that 32-pixel square.
 */
#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zr515 {

namespace {
constexpr int kSize = 32;

// A page whose top-right corner is cut from (20, 3) to (26, 9); the two extra lines draw the
// folded-over corner.
void drawPage(QPainter &p)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setBrush(QColor(0xFA, 0xFA, 0xFA));
    p.setPen(QPen(QColor(0x55, 0x60, 0x70), 1.6));
    p.drawPath(page);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// Leaves its pen and brush set on the painter; drawArrow, which is drawn after it, sets its own.
void drawRadio(QPainter &p, const QColor &body)
{
    p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.4));
    p.drawLine(QPointF(9, 2), QPointF(9, 9));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(5, 8, 12, 21), 2.5, 2.5);
    p.setBrush(QColor(0xCF, 0xE8, 0xF5));
    p.drawRect(QRectF(7, 11, 8, 5));
}

// The arrow sits at y 18 with a shaft six pixels high and a head fourteen high. Towards the radio
// its tip is at x 18, just right of the body, whose right edge is at 17 (5 + 12); away from the
// radio the tip is at x 29.
void drawArrow(QPainter &p, bool towardsRadio, const QColor &colour)
{
    QPainterPath arrow;
    const double y = 18;
    if (towardsRadio) {  // right to left: data into the radio
        arrow.moveTo(29, y - 3);
        arrow.lineTo(24, y - 3);
        arrow.lineTo(24, y - 7);
        arrow.lineTo(18, y);
        arrow.lineTo(24, y + 7);
        arrow.lineTo(24, y + 3);
        arrow.lineTo(29, y + 3);
    } else {  // left to right: data out of the radio
        arrow.moveTo(18, y - 3);
        arrow.lineTo(23, y - 3);
        arrow.lineTo(23, y - 7);
        arrow.lineTo(29, y);
        arrow.lineTo(23, y + 7);
        arrow.lineTo(23, y + 3);
        arrow.lineTo(18, y + 3);
    }
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(arrow);
}

// A value matched by no case paints nothing, leaving the icon fully transparent.
void paint(QPainter &p, ToolIcon which)
{
    switch (which) {
    case ToolIcon::New:
        drawPage(p);
        p.setPen(QPen(QColor(0x2E, 0x8B, 0x57), 2.4));
        p.drawLine(QPointF(16.5, 13), QPointF(16.5, 23));
        p.drawLine(QPointF(11.5, 18), QPointF(21.5, 18));
        break;
    case ToolIcon::Open:
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x1E), 1.6));
        p.setBrush(QColor(0xE8, 0xC0, 0x5A));
        p.drawRect(QRectF(3, 8, 24, 19));
        p.setBrush(QColor(0xF6, 0xD8, 0x7A));
        p.drawPolygon(QPolygonF({QPointF(3, 27), QPointF(9, 14), QPointF(30, 14), QPointF(27, 27)}));
        break;
    case ToolIcon::Save:
        p.setPen(QPen(QColor(0x23, 0x3C, 0x6E), 1.6));
        p.setBrush(QColor(0x3F, 0x6F, 0xB5));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(QColor(0xF2, 0xF2, 0xF2));
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(0xDD, 0xE4, 0xEE));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case ToolIcon::Read:
        drawRadio(p, QColor(0x4A, 0x4F, 0x5A));
        drawArrow(p, false, QColor(0x1F, 0x88, 0xD0));
        break;
    case ToolIcon::Write:
        drawRadio(p, QColor(0x4A, 0x4F, 0x5A));
        drawArrow(p, true, QColor(0xD0, 0x5A, 0x1F));
        break;
    case ToolIcon::SetCom:
        p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.6));
        p.setBrush(QColor(0x9A, 0xA3, 0xB0));
        p.drawPolygon(QPolygonF({QPointF(3, 10), QPointF(29, 10), QPointF(26, 23), QPointF(6, 23)}));
        p.setBrush(QColor(0x30, 0x30, 0x38));
        // Five dots at x 8 to 24 and, below them, four at x 10 to 22, both rows on a 4-pixel
        // pitch, the lower row offset by half a pitch.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(8.0 + i * 4.0, 14.5), 1.2, 1.2);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(10.0 + i * 4.0, 19.0), 1.2, 1.2);
        break;
    case ToolIcon::Help:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2F, 0x7D, 0xC8));
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::white);
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(20);
        p.setFont(font);
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
}
} // namespace

QIcon MakeToolIcon(ToolIcon which)
{
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels, so it is cleared first; whatever paint() leaves
    // undrawn stays transparent.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, which);
    // The painter is ended before the pixmap goes to QIcon, so all the drawing is in it.
    painter.end();
    return QIcon(pixmap);
}

} // namespace zr515
