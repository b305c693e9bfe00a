#pragma once
#include "engine/core/component.h"

// The retry curtain: a dark full-screen layer that flashes up and fades away whenever a stage
// is retried or the player goes back to the stage select. Drives the image on its own object.
class RetryBase : public eng::Component {
public:
    void Animate();
};
