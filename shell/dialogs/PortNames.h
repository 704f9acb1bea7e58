#pragma once

#include <QString>

namespace zr515 {

// Text of the status bar's port panel. Windows ports read "COM3" in English
// and "通信端口3" in Chinese; device ports drop their "/dev/" folder:
// "ttyUSB0" and "通信端口 ttyUSB0".
QString ComPortStatusText(const QString &port, bool english);

} // namespace zr515
