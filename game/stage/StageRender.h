#pragma once
#include "engine/core/component.h"
#include "engine/motion/tween.h"

namespace eng {
class ScreenDistortion;
}

// The stage's full-screen "rewind" look (the first stage's tutorial): a wavy, colour-split
// redraw of the world whose strength is tweened between off and full.
class StageRender : public eng::Component {
public:
    // The effect that redraws the screen; its object's own distortion when not set.
    eng::ScreenDistortion* material = nullptr;
    float effectStrength = 0;
    float minSinWave = 0, maxSinWave = 36;
    float minSinWidth = 900, maxSinWidth = 260;
    float minSinSpeed = 0.5f, maxSinSpeed = 3;
    float minSinColorDistant = 0, maxSinColorDistant = 10;

    void Init();
    void StartShader(float duration);
    void EndShader(float duration);
    // Writes the material's parameters from effectStrength.
    void SetStrength();
    float GetStrength(float min, float max) const { return effectStrength * max + (1 - effectStrength) * min; }

    void Awake() override;

private:
    void SetEffectOn(bool on);
    eng::Tween m_tween;
};
