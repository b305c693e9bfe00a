#pragma once
#include <SDL.h>

#include <memory>
#include <string>

namespace eng {

struct WindowOptions {
    bool headless = false;     // no visible window: SDL's offscreen driver, 1080 x 1920
    bool fullscreen = false;
    int width = 540;           // window points in a window
    int height = 960;
    bool exactSize = false;    // width x height also for a headless run (other screen shapes)
};

/// The game's window: SDL video and one portrait window, resizable and high-DPI aware.
/// It keeps eng::Screen at the drawable size in pixels. Headless runs use SDL's offscreen
/// driver (OpenGL on Mesa with no X server) unless SDL_VIDEODRIVER names another one, with
/// a hidden window at the 1080 x 1920 design size.
class Window {
public:
    /// Null with a message when SDL has no video at all.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return m_window; }
    const std::string& driver() const { return m_driver; }
    bool headless() const { return m_headless; }

    /// Reads the drawable size (after the renderer exists, it is the renderer's output).
    void UpdateScreen(SDL_Renderer* renderer = nullptr);
    /// Window events: a resize or a move to a screen of another density updates Screen and
    /// lays the UI out again. Returns true when the event was the window's.
    bool HandleEvent(const SDL_Event& event, SDL_Renderer* renderer = nullptr);

private:
    Window(SDL_Window* window, std::string driver, bool headless)
        : m_window(window), m_driver(std::move(driver)), m_headless(headless) {}
    SDL_Window* m_window;
    std::string m_driver;
    bool m_headless;
};

}  // namespace eng
