#pragma once
#include "engine/core/component.h"

// The finger's position drawn over the game, for filming: on while a touch is down, at the
// last touch handled in the frame. Active only in recording mode.
class TouchPointView : public eng::Component {
public:
    // Scene-configured: the cursor image.
    eng::GameObject* cursorImg = nullptr;

    void Start() override;
    void Update() override;
};
