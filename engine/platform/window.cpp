/*
 * Starts SDL video, creates the game window and keeps the global Screen in step with its drawable
 * size. Window::Open picks a driver, builds the window and takes a first measurement without a
 * renderer. Later window events go through HandleEvent to UpdateScreen, which refreshes the layout
 * only on a real change. Video outlives the window, and is shut down again if the window cannot be
 * created.
 */
#include "window.h"

#include <cstdlib>

#include "../core/log.h"
#include "../render/render_hooks.h"
#include "../render/screen.h"

namespace eng {

namespace {
constexpr int kHeadlessWidth = int(Screen::kDesignWidth);
constexpr int kHeadlessHeight = int(Screen::kDesignHeight);

// A null driver leaves the choice to SDL. Each failure replaces the error text, so after two
// attempts the last reason is the one reported.
bool StartVideo(const char* driver, std::string* error) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    std::string why;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    bool started = false;
    // An empty SDL_VIDEODRIVER counts as unset; a named one is honoured for headless runs too.
    if (options.headless && !(chosen && *chosen)) {
        // No X server needed: OpenGL on llvmpipe through EGL; the dummy driver (software
        // renderer only) when even that is missing.
        started = StartVideo("offscreen", &why) || StartVideo("dummy", &why);
    } else {
        started = StartVideo(nullptr, &why);
    }
    if (!started) {
        if (error) *error = "no video: " + why;
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    int w = options.width, h = options.height;
    if (options.headless) {
        flags |= SDL_WINDOW_HIDDEN;
        if (!options.exactSize) {
            w = kHeadlessWidth;
            h = kHeadlessHeight;
        }
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow("Rollwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        // No Window exists yet whose destructor would balance the successful video start.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A third of the default 540 x 960, in the same 9:16 shape.
    if (!options.headless) SDL_SetWindowMinimumSize(window, 180, 320);
    const char* driver = SDL_GetCurrentVideoDriver();
    auto out = std::unique_ptr<Window>(new Window(window, driver ? driver : "?", options.headless));
    out->UpdateScreen();
    return out;
}

Window::~Window() {
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateScreen(SDL_Renderer* renderer) {
    int points = 0, pointsH = 0, pixels = 0, pixelsH = 0;
    SDL_GetWindowSize(m_window, &points, &pointsH);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pixels, &pixelsH) != 0)
        SDL_GetWindowSizeInPixels(m_window, &pixels, &pixelsH);
    // Keeps the last usable size while the window reports no area.
    if (pixels <= 0 || pixelsH <= 0) return;
    // 1080 pixels across 540 points give a ratio of 2.
    float ratio = points > 0 ? float(pixels) / float(points) : 1.0f;
    // One resize can raise both SIZE_CHANGED and RESIZED; the second ends here without another
    // layout pass.
    if (Screen::width() == pixels && Screen::height() == pixelsH && Screen::pixelRatio() == ratio) return;
    Screen::Set(pixels, pixelsH, ratio);
    // SDL 2 tells nothing of notches: the whole surface is safe.
    Screen::SetSafeArea({0, 0, float(pixels), float(pixelsH)});
    // Comes last so that the layout sees the new size and safe area.
    RenderHooks::RefreshLayout();
}

bool Window::HandleEvent(const SDL_Event& event, SDL_Renderer* renderer) {
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(m_window)) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            UpdateScreen(renderer);
            break;
        default:
            break;
    }
    // Also true for window events that need no action here.
    return true;
}

}  // namespace eng
