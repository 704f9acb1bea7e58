#pragma once

#include <QIcon>

namespace zr515 {

// The toolbar's pictures, drawn by the program itself.
enum class ToolIcon { New, Open, Save, Read, SetCom, Write, Help };
QIcon MakeToolIcon(ToolIcon which);

} // namespace zr515
