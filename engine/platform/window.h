#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace eng {

/// Where a desktop window sits and how big it is when not full screen, in window points.
struct WindowPlacement {
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

struct WindowOptions {
    bool headless = false;     // no visible window: SDL's offscreen driver, 1080 x 1920
    bool fullscreen = false;
    int width = 540;           // window points in a window
    int height = 960;
    bool exactSize = false;    // width x height also for a headless run (other screen shapes)
    int x = SDL_WINDOWPOS_CENTERED;  // a saved place; one on no display is centred instead
    int y = SDL_WINDOWPOS_CENTERED;
};

/// The game's window: SDL video and one portrait window, resizable and high-DPI aware.
/// It keeps eng::Screen at the drawable size in pixels. Headless runs use SDL's offscreen
/// driver (OpenGL on Mesa with no X server) unless SDL_VIDEODRIVER names another one, with
/// a hidden window at the 1080 x 1920 design size.
///
/// A desktop window toggles full screen with F11 and Alt+Enter; Escape in full screen leaves
/// it (and is not the back key then).
class Window {
public:
    static constexpr int kMinWidth = 180;
    static constexpr int kMinHeight = 320;

    /// Null with a message when SDL has no video at all.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return m_window; }
    const std::string& driver() const { return m_driver; }
    bool headless() const { return m_headless; }

    /// The window's icon from a PNG file; false with a message naming the file.
    bool SetIcon(const std::string& pngFile, std::string* error);

    void SetFullscreen(bool fullscreen);
    bool fullscreen() const;
    /// The place and size to restore next launch: the last ones out of full screen.
    WindowPlacement placement() const;

    /// Shown and not minimised: worth drawing.
    bool visible() const { return m_visible; }
    bool focused() const { return m_focused; }
    /// True once after the window was uncovered, restored or resized: draw it again.
    bool TakeExposed();
    /// True once after the place, size or full-screen state changed.
    bool TakePlacementChanged();

    /// Reads the drawable size (after the renderer exists, it is the renderer's output).
    void UpdateScreen(SDL_Renderer* renderer = nullptr);
    /// Window events and the window's keys. A resize or a move to a screen of another
    /// density updates Screen and lays the UI out again. Returns true when the event was
    /// used up here and must not reach the game's input (the full-screen keys).
    bool HandleEvent(const SDL_Event& event, SDL_Renderer* renderer = nullptr);

private:
    Window(SDL_Window* window, std::string driver, bool headless);
    void RememberPlacement();

    SDL_Window* m_window;
    std::string m_driver;
    bool m_headless;
    bool m_visible = true;
    bool m_focused = true;
    bool m_exposed = true;
    bool m_placementChanged = false;
    WindowPlacement m_windowed;
    std::optional<SDL_Point> m_pendingPlace;
};

}  // namespace eng
