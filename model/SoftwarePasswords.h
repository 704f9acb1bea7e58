#pragma once

#include "model/AppState.h"

namespace zr515 {

// Moves the programming window's password texts between the software block
// of a data file and the shared state.
void AnalyseSoftwareData(AppState &state);
void SaveSoftwareData(AppState &state);

} // namespace zr515
