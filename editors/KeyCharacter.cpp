/*
 * Turns a key press into the single character the key filters check, or a null character when the
 * key has none.
 */
#include "editors/KeyCharacter.h"

#include <QKeyEvent>

namespace zr515 {

QChar KeyCharacter(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QChar(u'\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return {};
    return text.at(0);
}

} // namespace zr515
