#include "screen_distortion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "../core/registry.h"

namespace eng {

namespace {
std::vector<ScreenDistortion*>& Enabled() {
    static std::vector<ScreenDistortion*> effects;
    return effects;
}
constexpr float kStripUnits = 4;  // strip height: fine enough to read as a smooth wave
}  // namespace

ENG_REGISTER(ScreenDistortion, [](auto& t) {
    t.Field("strength", &ScreenDistortion::strength)
        .Field("wave", &ScreenDistortion::wave)
        .Field("width", &ScreenDistortion::width).Range(kLength)
        .Field("speed", &ScreenDistortion::speed)
        .Field("colorDistance", &ScreenDistortion::colorDistance);
});

ScreenDistortion* ScreenDistortion::active() {
    auto& v = Enabled();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

void ScreenDistortion::OnEnable() {
    auto& v = Enabled();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void ScreenDistortion::OnDisable() { std::erase(Enabled(), this); }

void DrawDistorted(SDL_Renderer* renderer, SDL_Texture* frame, int width, int height, const ScreenDistortion& e,
                   double time, float pixelsPerUnit) {
    const float s = std::clamp(e.strength, 0.0f, 1.0f);
    const float amplitude = e.wave * pixelsPerUnit;
    const float split = e.colorDistance * pixelsPerUnit;
    const float wavelength = std::max(e.width * pixelsPerUnit, 1.0f);
    const int strip = std::max(1, int(std::lround(kStripUnits * pixelsPerUnit)));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(frame, 255);
    // The clean frame fades out as the distorted copies fade in; the three add up to one.
    const Uint8 clean = Uint8(std::lround((1 - s) * 255));
    const Uint8 shifted = Uint8(std::lround(s * 255));
    if (clean > 0) {
        SDL_SetTextureColorMod(frame, clean, clean, clean);
        SDL_RenderCopy(renderer, frame, nullptr, nullptr);
    }
    if (shifted == 0) return;
    const double phase = time * double(e.speed) * 2 * std::numbers::pi;
    struct Pass {
        Uint8 r, g, b;
        float offset;
    };
    const Pass passes[2] = {{shifted, 0, 0, split}, {0, shifted, shifted, -split}};
    for (const Pass& p : passes) {
        SDL_SetTextureColorMod(frame, p.r, p.g, p.b);
        for (int y = 0; y < height; y += strip) {
            int h = std::min(strip, height - y);
            // Screen rows counted from the top; the wave runs down the screen. Whole pixels: the
            // software renderer rounds the strip and the gap apart, leaving a seam between them.
            float dx = std::round(amplitude * float(std::sin(double(y) / wavelength * 2 * std::numbers::pi + phase)) + p.offset);
            SDL_Rect src{0, y, width, h};
            SDL_FRect dst{dx, float(y), float(width), float(h)};
            SDL_RenderCopyF(renderer, frame, &src, &dst);
            // The shifted strip uncovers one end: stretch the edge column over the gap.
            if (std::fabs(dx) >= 0.5f) {
                SDL_Rect edge{dx > 0 ? 0 : width - 1, y, 1, h};
                SDL_FRect gap{dx > 0 ? 0 : float(width) + dx, float(y), std::fabs(dx), float(h)};
                SDL_RenderCopyF(renderer, frame, &edge, &gap);
            }
        }
    }
    SDL_SetTextureColorMod(frame, 255, 255, 255);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_BLEND);
}

}  // namespace eng
