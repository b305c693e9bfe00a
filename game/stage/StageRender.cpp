/*
 * Fades a screen distortion in and out through a single strength from 0 to 1. The tweens change
 * effectStrength, and on each update SetStrength derives the wave, width, speed and colour
 * distance from it and their minimum and maximum settings. Since m_tween holds the one running
 * fade, each entry point kills it before going on.
 */
#include "StageRender.h"

#include "engine/core/registry.h"
#include "engine/render/screen_distortion.h"

ENG_REGISTER(StageRender, [](auto& t) {
    t.Field("material", &StageRender::material)
        .Field("minSinWave", &StageRender::minSinWave)
        .Field("maxSinWave", &StageRender::maxSinWave)
        .Field("minSinWidth", &StageRender::minSinWidth)
        .Field("maxSinWidth", &StageRender::maxSinWidth)
        .Field("minSinSpeed", &StageRender::minSinSpeed)
        .Field("maxSinSpeed", &StageRender::maxSinSpeed)
        .Field("minSinColorDistant", &StageRender::minSinColorDistant)
        .Field("maxSinColorDistant", &StageRender::maxSinColorDistant);
});

void StageRender::Awake() {
    if (!material) material = GetComponent<eng::ScreenDistortion>();
}

void StageRender::SetEffectOn(bool on) {
    if (material) material->SetEnabled(on);
}

void StageRender::Init() {
    // Killed before the reset; a fade still running would overwrite the zero on its next update.
    m_tween.Kill();
    effectStrength = 0;
    SetStrength();
    SetEffectOn(false);
}

void StageRender::StartShader(float duration) {
    // Without this a running fade-out would keep pulling the strength to 0 and then switch the
    // effect off.
    m_tween.Kill();
    SetEffectOn(true);
    // The tween starts from the current strength, so a fade-out interrupted at 0.4 rises from 0.4
    // to 1 without a jump, over the full duration.
    m_tween = eng::TweenFloat([this] { return effectStrength; }, [this](float v) { effectStrength = v; }, 1, duration,
                              eng::Ease::Linear)
                  .SetLink(&gameObject())
                  .OnUpdate([this] { SetStrength(); });
}

void StageRender::EndShader(float duration) {
    m_tween.Kill();
    // The effect is disabled only on completion, so the falling strength stays visible until it
    // reaches 0.
    m_tween = eng::TweenFloat([this] { return effectStrength; }, [this](float v) { effectStrength = v; }, 0, duration,
                              eng::Ease::Linear)
                  .SetLink(&gameObject())
                  .OnUpdate([this] { SetStrength(); })
                  .OnComplete([this] { SetEffectOn(false); });
}

void StageRender::SetStrength() {
    // Without a distortion the strength still changes, but nothing is drawn from it.
    if (!material) return;
    material->strength = effectStrength;
    material->wave = GetStrength(minSinWave, maxSinWave);
    material->width = GetStrength(minSinWidth, maxSinWidth);
    material->speed = GetStrength(minSinSpeed, maxSinSpeed);
    material->colorDistance = GetStrength(minSinColorDistant, maxSinColorDistant);
}
