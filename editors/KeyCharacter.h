#pragma once

#include <QChar>

class QKeyEvent;

namespace zr515 {

// The character a key press stands for, as the key filters see it: Backspace
// and Enter as the control characters '\b' and '\r', a printable key as its
// text, and a null character for keys without one (caret movement, Delete,
// Tab, Escape, shortcuts), which the filters leave alone.
QChar KeyCharacter(const QKeyEvent *event);

} // namespace zr515
