#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "../core/runtime.h"
#include "mask_compositor.h"
#include "sdl_context.h"
#include "texture_cache.h"
#include "world_pass.h"

namespace eng {

/// Draws the frame: the world through the main camera (sprites, texts, particles,
/// skeletons, masks), the rewind distortion, debug drawing, then the screen-space UI.
/// As a subsystem it draws and presents at the end of every frame when asked to
/// (windowed runs, --draw-every-frame); headless runs draw only for screenshots.
class Renderer : public Subsystem {
public:
    /// On a window: SDL's accelerated renderer (OpenGL / GL ES 2), else its software one.
    static std::unique_ptr<Renderer> Create(SDL_Window* window, bool vsync, std::string* error);
    /// A software renderer into a surface of its own (tests, the benchmark).
    static std::unique_ptr<Renderer> CreateSoftware(int width, int height, std::string* error);
    ~Renderer() override;

    const std::string& name() const { return m_name; }
    /// False on the software renderer: masks are then cut on the CPU.
    bool usesBlendModes() const { return m_masks->usesBlendModes(); }
    SDL_Renderer* sdl() const { return m_renderer; }
    TextureCache& textures() { return *m_textures; }
    SdlRenderContext& context() { return *m_context; }

    void SetDrawEveryFrame(bool every) { m_drawEveryFrame = every; }
    /// With draw every frame: a frame that would look exactly like the one on screen is not
    /// drawn again (a page at rest costs no drawing). RequestRedraw draws the next one anyway
    /// (the window was uncovered).
    void SetSkipUnchanged(bool skip) { m_skipUnchanged = skip; }
    void RequestRedraw() { m_redraw = true; }
    /// Paused, nothing is drawn (a minimised window); the picture is drawn again on resume.
    void SetPaused(bool paused);
    /// Waits for the GPU after each present: an offscreen GL surface never blocks, so without
    /// this the driver queues frame after frame, and their memory, as fast as the CPU runs.
    void SetFinishEachFrame(bool finish);
    /// Frames drawn and presented by EndFrame so far.
    std::uint64_t framesDrawn() const { return m_framesDrawn; }
    /// A number that changes whenever the next frame would look different.
    std::uint64_t Signature();
    void EndFrame() override;

    /// Draws the current state into the window's back buffer (target null) or a texture.
    void DrawFrame(SDL_Texture* target = nullptr);
    void Present();
    /// Draws the frame and writes it as a PNG; missing folders are made. A 9:16 screen is
    /// drawn at 1080 x 1920, a screen of another shape at its own size.
    bool Screenshot(const std::string& file, std::string* error);
    /// A pixel of the last screenshot, at a point of the 1080 x 1920 design (origin
    /// bottom-left; on a shot of another shape, of the design fitted whole and centred).
    /// False when no screenshot was taken yet.
    bool ScreenshotPixel(Vec2 design, Color& out, std::string* error) const;
    /// Reads the target that was drawn last (tests): ARGB8888, rows top down.
    SDL_Surface* ReadFrame(SDL_Texture* target = nullptr);
    /// Renderers drawn in the last frame.
    int drawnLastFrame() const { return m_world.drawn(); }

private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* ownSurface);
    SDL_Texture* FrameTexture(int width, int height);
    void OutputSize(SDL_Texture* target, int& width, int& height) const;

    SDL_Renderer* m_renderer;
    SDL_Surface* m_ownSurface;
    std::string m_name;
    std::unique_ptr<TextureCache> m_textures;
    std::unique_ptr<SdlRenderContext> m_context;
    std::unique_ptr<MaskCompositor> m_masks;
    WorldPass m_world;
    SDL_Texture* m_frame = nullptr;       // the world, for the distortion pass
    SDL_Texture* m_shotTarget = nullptr;  // screenshots of a window that is not 1080 x 1920
    SDL_Surface* m_lastShot = nullptr;
    bool m_drawEveryFrame = false;
    bool m_skipUnchanged = false;
    bool m_redraw = true;
    bool m_paused = false;
    std::uint64_t m_lastSignature = 0;
    std::uint64_t m_framesDrawn = 0;
    void (*m_glFinish)() = nullptr;
};

}  // namespace eng
