#pragma once

#include <QIcon>
#include <QImage>

namespace zr515 {

// The program's own icon: a stylised hand-held radio, drawn in code so that
// it scales cleanly for the window frame, the taskbar and the about box.
QIcon ApplicationIcon();

// The same picture at one size, for the icon files the installation ships
// (resources/icons/zr515.svg draws it too, on the same 64 x 64 grid).
QImage ApplicationIconImage(int size);

} // namespace zr515
