#pragma once

#include <QIcon>

namespace zr515 {

// The program's own icon: a stylised hand-held radio, drawn in code so that
// it scales cleanly for the window frame, the taskbar and the about box.
QIcon ApplicationIcon();

} // namespace zr515
