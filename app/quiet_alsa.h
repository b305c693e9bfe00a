#pragma once

namespace rollwick {

/// Keeps ALSA's own error lines (a dozen for a machine without a sound card) off the
/// terminal; the audio layer reports a missing device in one line of its own. Nothing
/// happens where ALSA is not installed.
void QuietAlsa();

}  // namespace rollwick
