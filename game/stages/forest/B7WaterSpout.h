#pragma once
#include "engine/core/component.h"

namespace eng {
class GameObject;
}

// The fountain's water column: it reaches up under whatever rides on it, and once nothing
// does it sinks back into the basin.
class B7WaterSpout : public eng::Component {
public:
    // Stretched in y from its base (pivot at the bottom, kColumnHeight units tall at scale 1).
    eng::GameObject* column = nullptr;
    // The splash on top of the column.
    eng::GameObject* crown = nullptr;
    // What rides on the water; none lets the column sink.
    eng::GameObject* top = nullptr;
    // From the rider's position to the column's top, in this object's units.
    float topOffset = 0;
    // How fast the column sinks once nothing rides on it, units a second.
    float sinkSpeed = 900;

    static constexpr float kColumnHeight = 100;

    void LateUpdate() override;

private:
    float m_height = 0;
};
