#pragma once

namespace zr515 {

// Installs the program's Chinese translation (and Qt's own, for standard
// buttons) or removes both for English. Windows created afterwards, and the
// option lists they fill, come out in that language.
void InstallLanguage(bool english);

} // namespace zr515
