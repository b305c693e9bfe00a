/*
 * Runs the drawing of a frame and decides when it is needed. At the end of a frame EndFrame
 * compares the number from Signature, which sends the same world and UI calls through the context,
 * with that of the last drawn frame, then calls DrawFrame and Present if they differ. Screenshot
 * goes through DrawFrame and ReadFrame instead and keeps its picture for ScreenshotPixel. These
 * paths share SDL's bound render target and the global Screen size, so whoever changes either for
 * a while has to put it back.
 */
#include "renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../core/log.h"
#include "camera.h"
#include "render_hooks.h"
#include "screen.h"
#include "screen_distortion.h"
#include "sprite_mask.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr int kShotWidth = int(Screen::kDesignWidth);
constexpr int kShotHeight = int(Screen::kDesignHeight);

// Must run before the SDL renderer is created: SDL picks up batching at that moment, and the scale
// quality ("1" is linear filtering) as each texture is made.
void PrepareHints() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, bool vsync, std::string* error) {
    PrepareHints();
    // Target textures are required, not optional: the distortion pass and resized screenshots both
    // draw into a texture.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        if (error) *error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

// On success the surface passes to the Renderer, which must keep it as long as the SDL renderer
// draws into it; on failure it is freed here.
std::unique_ptr<Renderer> Renderer::CreateSoftware(int width, int height, std::string* error) {
    PrepareHints();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        if (error) *error = std::string("no software renderer: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    // There is no window to report a size, so Screen is told here; the pixel ratio falls to its
    // default of 1.
    Screen::Set(width, height);
    return std::unique_ptr<Renderer>(new Renderer(r, surface));
}

// Takes ownership of both pointers; ownSurface is null when drawing to a window.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* ownSurface) : m_renderer(renderer), m_ownSurface(ownSurface) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    m_name = info.name ? info.name : "unknown";
    m_textures = std::make_unique<TextureCache>(renderer);
    m_context = std::make_unique<SdlRenderContext>(renderer, *m_textures);
    m_masks = std::make_unique<MaskCompositor>(renderer);
    Log::Info("Renderer: ", m_name, m_masks->usesBlendModes() ? " (masks by blend modes)" : " (masks on the CPU)");
}

// The order matters. Masks and textures are reset by hand because members are otherwise destroyed
// after this body, when the SDL renderer they were built on is already gone. The surface goes
// last, since a software renderer draws into it.
Renderer::~Renderer() {
    if (m_lastShot) SDL_FreeSurface(m_lastShot);
    for (SDL_Texture* t : {m_frame, m_shotTarget})
        if (t) SDL_DestroyTexture(t);
    m_masks.reset();
    m_textures.reset();
    SDL_DestroyRenderer(m_renderer);
    if (m_ownSurface) SDL_FreeSurface(m_ownSurface);
}

void Renderer::SetPaused(bool paused) {
    // Only the step from paused to running forces a redraw; otherwise an unchanged signature would
    // make EndFrame skip the first frame after resuming.
    if (m_paused && !paused) m_redraw = true;
    m_paused = paused;
}

void Renderer::SetFinishEachFrame(bool finish) {
    m_glFinish = nullptr;
    // A prefix test, so "opengl" and "opengles2" both match. With other renderers, or when the
    // lookup fails, the pointer stays null and Present does not wait.
    if (finish && m_name.rfind("opengl", 0) == 0)
        m_glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

// Has to mirror DrawFrame: same sizes, camera, passes and hooks, in the same order. Something
// added to DrawFrame but not mixed in here could change without the frame being redrawn.
std::uint64_t Renderer::Signature() {
    int width = 0, height = 0;
    OutputSize(nullptr, width, height);
    m_textures->SetHighResolution(Screen::DesignScale() > 1.01f);
    m_context->BeginSignature();
    m_context->Mix(width);
    m_context->Mix(height);
    Camera* camera = Camera::main();
    ScreenDistortion* effect = ScreenDistortion::active();
    if (camera && effect && effect->IsVisible()) {
        // The waves move with time: a distorted frame is never the same twice.
        Runtime* rt = Runtime::TryCurrent();
        m_context->Mix(rt ? rt->time.unscaledTime : 0.0);
    }
    Color background = camera ? camera->backgroundColor : Color::Black();
    m_context->Mix(background);
    if (camera) {
        const Affine2 worldToPixels = WorldPass::WorldToPixels(*camera, height);
        m_context->BeginPass(worldToPixels, kWorldUnitsPerCanvasUnit);
        m_context->Mix(worldToPixels);
        m_world.Draw(*m_context, *camera, *m_masks, width, height);
        m_context->BeginPass(worldToPixels, kWorldUnitsPerCanvasUnit);
        RenderHooks::RunDebugDraws(*m_context);
    }
    m_context->BeginPass(Affine2{1, 0, 0, -1, 0, float(height)}, 1);
    RenderHooks::RunOverlay(*m_context);
    return m_context->EndSignature();
}

void Renderer::EndFrame() {
    if (!m_drawEveryFrame || m_paused) return;
    if (m_skipUnchanged) {
        // Computed before m_redraw is tested, so that a forced redraw also stores the signature of
        // the picture it puts on screen.
        const std::uint64_t signature = Signature();
        if (!m_redraw && signature == m_lastSignature) return;
        m_lastSignature = signature;
        m_redraw = false;
    }
    DrawFrame(nullptr);
    Present();
    ++m_framesDrawn;
}

void Renderer::Present() {
    SDL_RenderPresent(m_renderer);
    if (m_glFinish) m_glFinish();
}

// A null target means the current output of the renderer. SDL answers that query for the bound
// target, so the window must be bound then; if the query fails, the size in Screen is used.
void Renderer::OutputSize(SDL_Texture* target, int& width, int& height) const {
    if (target) {
        SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    } else if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) {
        width = Screen::width();
        height = Screen::height();
    }
}

// Keeps one texture and remakes it when the size changes, as when a screenshot at design size
// falls between window frames. Returns null on failure, and the next call tries again.
SDL_Texture* Renderer::FrameTexture(int width, int height) {
    int w = 0, h = 0;
    if (m_frame) SDL_QueryTexture(m_frame, nullptr, nullptr, &w, &h);
    if (!m_frame || w != width || h != height) {
        if (m_frame) SDL_DestroyTexture(m_frame);
        m_frame = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!m_frame) Log::Error("Renderer: no texture for the distortion pass: ", SDL_GetError());
    }
    return m_frame;
}

// Leaves the given target bound and presents nothing, so the caller can read the pixels back or
// present them.
void Renderer::DrawFrame(SDL_Texture* target) {
    int width = 0, height = 0;
    OutputSize(target, width, height);
    // Two pixels per canvas unit only pay off when the screen shows more than one.
    m_textures->SetHighResolution(Screen::DesignScale() > 1.01f);
    m_context->ResetCounters();
    SDL_RenderSetClipRect(m_renderer, nullptr);

    Camera* camera = Camera::main();
    ScreenDistortion* effect = ScreenDistortion::active();
    SDL_Texture* worldTarget = target;
    // FrameTexture comes last so that the texture is made only when the effect shows. If it cannot
    // be made, the world is drawn straight to the target, undistorted.
    const bool distort = camera && effect && effect->IsVisible() && FrameTexture(width, height);
    if (distort) worldTarget = m_frame;
    SDL_SetRenderTarget(m_renderer, worldTarget);

    Color background = camera ? camera->backgroundColor : Color::Black();
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(m_renderer);

    const Affine2 worldToPixels = camera ? WorldPass::WorldToPixels(*camera, height) : Affine2{};
    if (camera) {
        m_context->BeginPass(worldToPixels, kWorldUnitsPerCanvasUnit);
        m_masks->BeginFrame(worldTarget, width, height);
        m_world.Draw(*m_context, *camera, *m_masks, width, height);
    }
    // Done after the world but before debug draws and the overlay, which therefore stay sharp and
    // unshifted.
    if (distort) {
        SDL_SetRenderTarget(m_renderer, target);
        Runtime* rt = Runtime::TryCurrent();
        DrawDistorted(m_renderer, m_frame, width, height, *effect, rt ? rt->time.unscaledTime : 0.0,
                      Screen::DesignScale());
    }
    if (camera) {
        m_context->BeginPass(worldToPixels, kWorldUnitsPerCanvasUnit);
        RenderHooks::RunDebugDraws(*m_context);
    }
    // Screen pixels, y up, to target pixels, y down.
    m_context->BeginPass(Affine2{1, 0, 0, -1, 0, float(height)}, 1);
    RenderHooks::RunOverlay(*m_context);
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// The caller owns the returned surface, or gets null on failure. Read the window before
// presenting, as its back buffer is undefined afterwards.
SDL_Surface* Renderer::ReadFrame(SDL_Texture* target) {
    int width = 0, height = 0;
    OutputSize(target, width, height);
    SDL_SetRenderTarget(m_renderer, target);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!frame) return nullptr;
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool Renderer::Screenshot(const std::string& file, std::string* error) {
    int width = 0, height = 0;
    OutputSize(nullptr, width, height);
    SDL_Texture* target = nullptr;
    const int oldW = Screen::width(), oldH = Screen::height();
    const float oldRatio = Screen::pixelRatio();
    // A 9:16 window of another size is drawn at the design size into a texture of its own;
    // a window of another shape is shot as it is, so its margins can be seen.
    const bool designShape = std::abs(width * 16 - height * 9) <= 16;
    const bool resize = designShape && (width != kShotWidth || height != kShotHeight);
    if (resize) {
        if (!m_shotTarget)
            m_shotTarget = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kShotWidth, kShotHeight);
        if (!m_shotTarget) {
            if (error) *error = std::string("cannot make the screenshot target: ") + SDL_GetError();
            return false;
        }
        target = m_shotTarget;
        // Screen has to change before the layout refresh, and both before DrawFrame, or the UI
        // would be laid out for the window's size.
        Screen::Set(kShotWidth, kShotHeight, 1);
        RenderHooks::RefreshLayout();
    }
    DrawFrame(target);
    SDL_Surface* frame = ReadFrame(target);
    // Binds the window again, because OutputSize with a null target would otherwise report the
    // size of the screenshot texture.
    SDL_SetRenderTarget(m_renderer, nullptr);
    // Restored before the frame is checked, so a failed read does not leave the game at the
    // screenshot's size.
    if (resize) {
        Screen::Set(oldW, oldH, oldRatio);
        RenderHooks::RefreshLayout();
    }
    if (!frame) {
        if (error) *error = file + ": cannot read the frame back: " + SDL_GetError();
        return false;
    }
    // The window's alpha means nothing: a screenshot is opaque.
    SDL_LockSurface(frame);
    for (int y = 0; y < frame->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
        for (int x = 0; x < frame->w; ++x) row[x] |= 0xff000000u;
    }
    SDL_UnlockSurface(frame);
    // One check of ec covers both calls: if absolute fails it returns an empty path, which has no
    // parent, so create_directories is skipped and the error is kept.
    std::error_code ec;
    fs::path path = fs::absolute(file, ec);
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) {
        if (error) *error = file + ": cannot make its folder: " + ec.message();
        SDL_FreeSurface(frame);
        return false;
    }
    if (IMG_SavePNG(frame, path.string().c_str()) != 0) {
        if (error) *error = file + ": cannot write the PNG: " + IMG_GetError();
        SDL_FreeSurface(frame);
        return false;
    }
    // The previous shot is replaced only once the PNG is written; after a failure ScreenshotPixel
    // still reads the older one.
    if (m_lastShot) SDL_FreeSurface(m_lastShot);
    m_lastShot = frame;
    return true;
}

bool Renderer::ScreenshotPixel(Vec2 design, Color& out, std::string* error) const {
    if (!m_lastShot) {
        if (error) *error = "no screenshot yet: take one first";
        return false;
    }
    // A shot of another shape holds the design fitted whole and centred.
    const float scale = std::min(float(m_lastShot->w) / kShotWidth, float(m_lastShot->h) / kShotHeight);
    const float left = (float(m_lastShot->w) - kShotWidth * scale) * 0.5f;
    const float bottom = (float(m_lastShot->h) - kShotHeight * scale) * 0.5f;
    int x = int(left + design.x * scale), y = m_lastShot->h - 1 - int(bottom + design.y * scale);
    if (design.x < 0 || design.y < 0 || design.x >= kShotWidth || design.y >= kShotHeight || x >= m_lastShot->w || y < 0) {
        if (error) *error = "the point is outside the 1080 x 1920 design";
        return false;
    }
    // The pitch is in bytes and a pixel takes four, so the row step is divided by 4. The channels
    // are unpacked from ARGB8888, the format ReadFrame asks for.
    Uint32 p = static_cast<const Uint32*>(m_lastShot->pixels)[size_t(y) * size_t(m_lastShot->pitch / 4) + size_t(x)];
    out = {float((p >> 16) & 0xff) / 255.0f, float((p >> 8) & 0xff) / 255.0f, float(p & 0xff) / 255.0f, 1};
    return true;
}

}  // namespace eng
