#pragma once

namespace rollwick {

/// SIGTERM and SIGINT ask the game to stop: the main loop ends after the frame, the store is
/// closed and the program exits with 128 + the signal. A second one ends it at once, for a
/// run stuck inside one frame.
void InstallStopSignals();
/// The signal that asked for a stop, or 0.
int StopSignal();

}  // namespace rollwick
