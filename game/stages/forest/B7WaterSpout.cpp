/*
 * Sets the water's height from the rider's position while there is one and by a steady fall
 * otherwise, then fits the column's scale and the crown to that height.
 */
#include "B7WaterSpout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

ENG_REGISTER(B7WaterSpout, [](auto& t) {
    t.Required("column", &B7WaterSpout::column)
        .Field("crown", &B7WaterSpout::crown)
        .Field("top", &B7WaterSpout::top)
        .Field("topOffset", &B7WaterSpout::topOffset)
        .Field("sinkSpeed", &B7WaterSpout::sinkSpeed);
});

void B7WaterSpout::LateUpdate() {
    if (top) {
        const eng::Vec3 p = top->transform().position();
        m_height = std::max(0.0f, gameObject().transform().InverseTransformPoint({p.x, p.y}).y + topOffset);
    }
    else {
        // Sinking goes on from the last height the rider gave and stops at 0: at 900 units a
        // second, a 0.1 second frame takes 250 down to 160.
        m_height = std::max(0.0f, m_height - sinkSpeed * eng::Time::deltaTime());
    }
    column->transform().SetLocalScale({1, m_height / kColumnHeight, 1});
    if (crown) {
        crown->SetActive(m_height > 1);
        crown->transform().SetLocalPosition({0, m_height, crown->transform().localPosition().z});
    }
}
