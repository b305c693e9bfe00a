#pragma once

namespace eng {
class Input;
class Platform;
class Renderer;
class Runtime;
class ScriptRunner;
class Window;
}  // namespace eng

namespace rollwick {

/// Frames a second of the windowed loop: full rate with the focus, a low one without it
/// (the game still moves, behind other windows), and a trickle when nothing shows, which
/// keeps music and timers going but draws nothing.
struct FrameRates {
    double focused = 60;
    double unfocused = 15;
    double hidden = 10;
};

/// The windowed main loop, in real time: events are taken as they come (input wakes the
/// loop at once), a frame runs when its time is due, and a picture that would not change
/// is not drawn again. Returns when the game quits, a stop signal came or the script ended.
void RunDesktopLoop(eng::Runtime& runtime, eng::Platform& platform, eng::Window& window, eng::Renderer& renderer,
                    eng::Input& input, eng::ScriptRunner* runner, const FrameRates& rates = {});

}  // namespace rollwick
