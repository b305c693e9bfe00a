#pragma once
#include "engine/core/component.h"

namespace eng {
class Camera;
}

// Keeps the whole design width in view on screens taller than 9:16: the camera then sees
// more above and below. Wider screens keep the camera as it is.
class SafeAreaCamera : public eng::Component {
public:
    static constexpr float baseWidth = 9;
    static constexpr float baseHeight = 16;

    // The factor the orthographic size is multiplied by on a screen of this size.
    static float SizeFactor(float screenWidth, float screenHeight);

    void Start() override;
    // A desktop window can change shape while the game runs: fit again when it does.
    void LateUpdate() override;

private:
    void Fit();
    eng::Camera* m_camera = nullptr;
    float m_baseSize = 0;
    int m_fittedWidth = 0, m_fittedHeight = 0;
};
