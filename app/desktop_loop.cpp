/*
 * Runs the windowed game in real time. Events go first to the window, then to the scenes or the
 * input; the loop then sleeps until a frame is due and advances the runtime by the time measured.
 * The frame rate is chosen anew on each pass from the window's visibility and focus. The window
 * placement is saved when it changes and once more on leaving.
 */
#include "desktop_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/automation/runner.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "signals.h"
#include "window_state.h"

namespace rollwick {

namespace {

double Seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

void RunDesktopLoop(eng::Runtime& runtime, eng::Platform& platform, eng::Window& window, eng::Renderer& renderer,
                    eng::Input& input, eng::ScriptRunner* runner, const FrameRates& rates) {
    renderer.SetSkipUnchanged(true);
    auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_QUIT) platform.Quit();
        if (window.HandleEvent(event, renderer.sdl())) return;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                              event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED))
            runtime.scenes.BroadcastFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        input.HandleSdlEvent(event);
    };
    auto stopping = [&] { return platform.quitRequested() || StopSignal() != 0; };

    double last = Seconds();
    while (!stopping()) {
        const double rate = !window.visible() ? rates.hidden : !window.focused() ? rates.unfocused : rates.focused;
        // Counted from the start of the previous frame, so its own running time is part of the
        // interval: at 60 a second, about 16.7 ms.
        const double due = last + 1.0 / rate;
        // Sleep in the event queue until the frame is due; an event wakes it at once.
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        for (double now = Seconds(); now < due && !stopping(); now = Seconds()) {
            // Rounded up and at least 1 ms: with 0.4 ms left, a wait of 0 would make this loop
            // spin.
            const int waitMs = std::max(1, int(std::ceil((due - now) * 1000)));
            if (SDL_WaitEventTimeout(&event, waitMs)) handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        if (stopping()) break;
        renderer.SetPaused(!window.visible());
        if (window.TakeExposed()) renderer.RequestRedraw();
        if (window.TakePlacementChanged()) SaveWindowPlacement(window.placement());

        // Real time; a long stall (a dragged window) counts as a tenth of a second.
        const double now = Seconds();
        // After a stall of 2 s the game moves 0.1 s; the line below drops the other 1.9 s instead
        // of catching up.
        const double dt = std::clamp(now - last, 0.0, 0.1);
        last = now;
        runtime.Frame(dt);
        if (runner && runner->finished()) break;
    }
    SaveWindowPlacement(window.placement());
}

}  // namespace rollwick
