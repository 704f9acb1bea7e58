#pragma once

#include "model/AppState.h"
#include "model/RadioImage.h"

namespace zr515 {

// Moves the programming window's password texts between the software block
// of a data file and the shared state.
void AnalyseSoftwareData(const SoftwareData &software, AppState &state);
// The software block `current` with the password texts of `state` written in.
SoftwareData SaveSoftwareData(const SoftwareData &current, const AppState &state);

} // namespace zr515
