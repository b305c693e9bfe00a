#include "window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "../core/log.h"
#include "../render/render_hooks.h"
#include "../render/screen.h"

namespace eng {

namespace {
constexpr int kHeadlessWidth = int(Screen::kDesignWidth);
constexpr int kHeadlessHeight = int(Screen::kDesignHeight);

bool StartVideo(const char* driver, std::string* error) {
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (error) *error = SDL_GetError();
    return false;
}

// A saved place is used only if the window's top-left corner lands on a display now there
// (a second monitor may have gone since).
bool OnSomeDisplay(int x, int y) {
    if (x == int(SDL_WINDOWPOS_CENTERED) || y == int(SDL_WINDOWPOS_CENTERED)) return false;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(d, &bounds) != 0 && SDL_GetDisplayBounds(d, &bounds) != 0) continue;
        if (x >= bounds.x && y >= bounds.y && x < bounds.x + bounds.w - 40 && y < bounds.y + bounds.h - 40) return true;
    }
    return false;
}
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // The program handles SIGINT and SIGTERM itself, in every mode.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    bool started = false;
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
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.headless) {
        flags |= SDL_WINDOW_HIDDEN;
        if (!options.exactSize) {
            w = kHeadlessWidth;
            h = kHeadlessHeight;
        }
    } else {
        // Shown once the size limits are set: a window manager reads them when it maps it.
        // An OpenGL window from the start: SDL would otherwise make the window again for the
        // renderer, and the new one would have lost its size limits.
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        w = std::max(w, kMinWidth);
        h = std::max(h, kMinHeight);
        if (OnSomeDisplay(options.x, options.y)) {
            x = options.x;
            y = options.y;
        }
    }
    SDL_Window* window = SDL_CreateWindow("Rollwick", x, y, w, h, flags);
    // A display without OpenGL still gets a window, for the software renderer.
    if (!window && (flags & SDL_WINDOW_OPENGL)) window = SDL_CreateWindow("Rollwick", x, y, w, h, flags & ~SDL_WINDOW_OPENGL);
    if (!window) {
        if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    if (!options.headless) {
        SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
        SDL_ShowWindow(window);
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    auto out = std::unique_ptr<Window>(new Window(window, driver ? driver : "?", options.headless));
    out->m_windowed = {x, y, w, h, options.fullscreen};
    if (!options.headless && x != int(SDL_WINDOWPOS_CENTERED) && !options.fullscreen) out->m_pendingPlace = {x, y};
    if (!options.fullscreen) out->RememberPlacement();
    out->m_windowed.fullscreen = options.fullscreen;
    out->UpdateScreen();
    return out;
}

Window::Window(SDL_Window* window, std::string driver, bool headless)
    : m_window(window), m_driver(std::move(driver)), m_headless(headless) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    m_visible = !headless && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

Window::~Window() {
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::SetIcon(const std::string& pngFile, std::string* error) {
    SDL_Surface* icon = IMG_Load(pngFile.c_str());
    if (!icon) {
        if (error) *error = pngFile + ": cannot read the window icon (" + IMG_GetError() + ")";
        return false;
    }
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
    return true;
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    if (m_headless || fullscreen == this->fullscreen()) return;
    if (fullscreen) RememberPlacement();
    if (SDL_SetWindowFullscreen(m_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("Cannot ", fullscreen ? "enter" : "leave", " full screen: ", SDL_GetError());
        return;
    }
    m_windowed.fullscreen = fullscreen;
    m_placementChanged = true;
    m_exposed = true;
    Log::Info(fullscreen ? "Full screen" : "Out of full screen");
}

WindowPlacement Window::placement() const { return m_windowed; }

void Window::RememberPlacement() {
    if (m_headless || fullscreen()) return;
    const Uint32 flags = SDL_GetWindowFlags(m_window);
    // A maximised or minimised window keeps the size it will come back to.
    if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    WindowPlacement now = m_windowed;
    SDL_GetWindowPosition(m_window, &now.x, &now.y);
    SDL_GetWindowSize(m_window, &now.width, &now.height);
    if (now.x != m_windowed.x || now.y != m_windowed.y || now.width != m_windowed.width ||
        now.height != m_windowed.height)
        m_placementChanged = true;
    m_windowed = now;
}

bool Window::TakeExposed() { return std::exchange(m_exposed, false); }

bool Window::TakePlacementChanged() { return std::exchange(m_placementChanged, false); }

void Window::UpdateScreen(SDL_Renderer* renderer) {
    int points = 0, pointsH = 0, pixels = 0, pixelsH = 0;
    SDL_GetWindowSize(m_window, &points, &pointsH);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &pixels, &pixelsH) != 0)
        SDL_GetWindowSizeInPixels(m_window, &pixels, &pixelsH);
    if (pixels <= 0 || pixelsH <= 0) return;
    float ratio = points > 0 ? float(pixels) / float(points) : 1.0f;
    if (Screen::width() == pixels && Screen::height() == pixelsH && Screen::pixelRatio() == ratio) return;
    Screen::Set(pixels, pixelsH, ratio);
    // SDL 2 tells nothing of notches: the whole surface is safe.
    Screen::SetSafeArea({0, 0, float(pixels), float(pixelsH)});
    RenderHooks::RefreshLayout();
    m_exposed = true;
}

bool Window::HandleEvent(const SDL_Event& event, SDL_Renderer* renderer) {
    if (event.type == SDL_KEYDOWN && !m_headless && event.key.windowID == SDL_GetWindowID(m_window)) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            if (!event.key.repeat) SetFullscreen(!fullscreen());
            return true;
        }
        // Out of full screen first; only then is Escape the back key.
        if (key == SDLK_ESCAPE && fullscreen()) {
            if (!event.key.repeat) SetFullscreen(false);
            return true;
        }
        return false;
    }
    if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(m_window)) return false;
    // The kept place is where the game's own area was. A window manager puts its frame
    // there instead; once SDL knows the frame, the window moves to the place itself.
    int top = 0, left = 0;
    if (m_pendingPlace && SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0 && (top || left)) {
        SDL_SetWindowPosition(m_window, m_pendingPlace->x, m_pendingPlace->y);
        m_pendingPlace.reset();
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            // Not every window manager holds to the minimum size the window asks for.
            if (!fullscreen()) {
                int w = 0, h = 0;
                SDL_GetWindowSize(m_window, &w, &h);
                if (w < kMinWidth || h < kMinHeight) SDL_SetWindowSize(m_window, std::max(w, kMinWidth), std::max(h, kMinHeight));
            }
            UpdateScreen(renderer);
            RememberPlacement();
            m_exposed = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            RememberPlacement();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!m_visible && !m_headless) Log::Info("Window shown: drawing again");
            m_visible = !m_headless;
            m_exposed = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            if (m_visible) Log::Info("Window hidden: nothing is drawn until it shows again");
            m_visible = false;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            m_exposed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!m_focused) Log::Info("Window focused: full frame rate");
            m_focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (m_focused) Log::Info("Window unfocused: a low frame rate");
            m_focused = false;
            break;
        default:
            break;
    }
    return false;
}

}  // namespace eng
