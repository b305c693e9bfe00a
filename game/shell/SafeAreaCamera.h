#pragma once
#include "engine/core/component.h"

// Keeps the whole design width in view on screens taller than 9:16: the camera then sees
// more above and below. Wider screens keep the camera as it is.
class SafeAreaCamera : public eng::Component {
public:
    static constexpr float baseWidth = 9;
    static constexpr float baseHeight = 16;

    // The factor the orthographic size is multiplied by on a screen of this size.
    static float SizeFactor(float screenWidth, float screenHeight);

    void Start() override;
};
