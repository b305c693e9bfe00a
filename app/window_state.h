#pragma once
#include "engine/platform/window.h"

namespace rollwick {

/// The window's place, size and full-screen state, kept in the settings store between
/// launches. Missing or nonsensical values give the defaults.
eng::WindowPlacement LoadWindowPlacement();
void SaveWindowPlacement(const eng::WindowPlacement& placement);

}  // namespace rollwick
