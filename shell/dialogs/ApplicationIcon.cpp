/*
 * Paints the program icon with QPainter onto a transparent image, in the coordinates of a 64 x 64
 * grid that a scale transform maps to the requested size. ApplicationIcon calls
 * ApplicationIconImage once for each of several sizes and gathers the results into one QIcon.
 */
#include "shell/dialogs/ApplicationIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zr515 {

// Draws the radio on a 64 x 64 grid, scaled to the requested size.
QImage ApplicationIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale maps grid units to pixels: at size 16 the factor is 0.25, so the body rectangle
    // from x 10 to 54 lands between 2.5 and 13.5 pixels.
    painter.scale(size / 64.0, size / 64.0);

    const QColor outline(0x15, 0x1c, 0x24);
    painter.setPen(QPen(outline, 1.5));

    // Antenna and channel knob stand above the body.
    painter.setBrush(QColor(0x3a, 0x3f, 0x45));
    painter.drawRoundedRect(QRectF(15, 1, 8, 20), 3, 3);
    painter.setBrush(QColor(0x55, 0x5b, 0x62));
    painter.drawRoundedRect(QRectF(37, 7, 9, 10), 2, 2);

    QLinearGradient bodyFill(0, 12, 64, 62);
    bodyFill.setColorAt(0, QColor(0x3d, 0x55, 0x6e));
    bodyFill.setColorAt(1, QColor(0x1d, 0x2a, 0x38));
    painter.setBrush(bodyFill);
    painter.drawRoundedRect(QRectF(10, 13, 44, 49), 7, 7);

    // Display with a channel number, then the speaker grille.
    painter.setBrush(QColor(0xa6, 0xe0, 0x9c));
    painter.setPen(QPen(outline, 1));
    painter.drawRoundedRect(QRectF(16, 20, 32, 13), 2, 2);
    painter.setPen(QPen(QColor(0x2a, 0x4d, 0x2a), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(20, 26.5), QPointF(30, 26.5));
    painter.drawLine(QPointF(36, 23.5), QPointF(36, 29.5));
    painter.drawLine(QPointF(40, 23.5), QPointF(44, 23.5));
    painter.drawLine(QPointF(44, 23.5), QPointF(44, 29.5));

    painter.setPen(QPen(QColor(0x8f, 0xa3, 0xb8), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 4; ++row) {
        // Grille rows sit 5.5 units apart, at y 40, 45.5, 51 and 56.5, inside the body that ends
        // at 62.
        const qreal y = 40 + row * 5.5;
        painter.drawLine(QPointF(19, y), QPointF(45, y));
    }

    // Transmit lamp.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xe5, 0x3b, 0x2e));
    painter.drawEllipse(QPointF(48.5, 16.5), 2, 2);
    // Ending the painter finishes all drawing before the image is returned.
    painter.end();
    return image;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    // Seven ready-drawn sizes let QIcon pick a close match instead of scaling a single bitmap.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(size)));
    return icon;
}

} // namespace zr515
