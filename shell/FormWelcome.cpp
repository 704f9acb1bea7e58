/*
 * Paints the splash picture in code: a vertical gradient ground, three arcs, a handset built from
 * rounded rectangles, then the application title, a subtitle and the version number. The
 * constructor hands picture() to the QSplashScreen base, so the pixmap is drawn anew for each
 * splash, and the static picture() can also be called on its own.
 */
#include "shell/FormWelcome.h"

#include "model/Product.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zr515 {

// picture() runs before the base class exists, which is why it is static and touches no member.
FormWelcome::FormWelcome() : QSplashScreen(picture())
{
    setObjectName(QStringLiteral("FormWelcome"));
}

QPixmap FormWelcome::picture()
{
    QPixmap pixmap(480, 280);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, 280);
    sky.setColorAt(0, QColor(0x12, 0x3A, 0x6B));
    sky.setColorAt(1, QColor(0x06, 0x14, 0x2A));
    p.fillRect(pixmap.rect(), sky);

    // Radio waves from the antenna.
    p.setPen(QPen(QColor(0x6F, 0xC3, 0xFF, 160), 3));
    // r takes 30, 60 and 90, giving concentric arcs about (110, 60); Qt takes angles in sixteenths
    // of a degree, so each arc spans 140 degrees starting at 20.
    for (int r = 30; r <= 90; r += 30)
        p.drawArc(QRectF(110 - r, 60 - r, 2 * r, 2 * r), 20 * 16, 140 * 16);

    // The hand-held: antenna, body, display, keypad.
    p.setPen(QPen(QColor(0x20, 0x20, 0x24), 2));
    p.setBrush(QColor(0x30, 0x30, 0x36));
    p.drawRoundedRect(QRectF(104, 40, 12, 70), 5, 5);
    p.setBrush(QColor(0x3C, 0x40, 0x4A));
    p.drawRoundedRect(QRectF(70, 100, 90, 160), 14, 14);
    p.setBrush(QColor(0xB8, 0xE6, 0xC9));
    p.drawRoundedRect(QRectF(84, 120, 62, 34), 4, 4);
    p.setBrush(QColor(0x70, 0x76, 0x82));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(86 + col * 20, 168 + row * 24, 16, 16), 3, 3);

    p.setPen(Qt::white);
    QFont title = p.font();
    title.setPixelSize(54);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(190, 70, 280, 70), Qt::AlignLeft | Qt::AlignVCenter, AppTitle());
    // sub starts as a copy of the bold 54-pixel title font, so bold has to be switched off again.
    QFont sub = p.font();
    sub.setPixelSize(18);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(0xC8, 0xDC, 0xF0));
    p.drawText(QRectF(192, 140, 280, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Programming software"));
    p.drawText(QRectF(192, 170, 280, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("%1.%2.%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision));
    p.end();
    return pixmap;
}

} // namespace zr515
