#include "C5BalloonString.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

ENG_REGISTER(C5BalloonString, [](auto& t) {
    t.Field("balloon", &C5BalloonString::balloon)
        .Field("balloonAnchor", &C5BalloonString::balloonAnchor)
        .Field("load", &C5BalloonString::load)
        .Field("loadAnchor", &C5BalloonString::loadAnchor)
        .Field("spriteLength", &C5BalloonString::spriteLength);
});

void C5BalloonString::LateUpdate() {
    eng::SpriteRenderer* sprite = GetComponent<eng::SpriteRenderer>();
    if (!sprite) return;
    // A burst balloon lets go of its string at once: its own picture is off from that moment.
    const eng::SpriteRenderer* skin = balloon ? balloon->GetComponent<eng::SpriteRenderer>() : nullptr;
    const bool holding = load && skin && skin->isActiveAndEnabled();
    sprite->SetEnabled(holding);
    if (!holding) return;

    eng::Transform& t = transform();
    eng::Transform* parent = t.parent();
    eng::Vec2 from = balloon->transform().TransformPoint(balloonAnchor);
    eng::Vec2 to = load->transform().TransformPoint(loadAnchor);
    if (parent) {
        from = parent->InverseTransformPoint(from);
        to = parent->InverseTransformPoint(to);
    }
    const eng::Vec2 d{from.x - to.x, from.y - to.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    t.SetLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, t.localPosition().z});
    // The sprite stands upright at rest; turn it from straight up onto the load-to-knot line.
    t.SetLocalRotation(std::atan2(-d.x, d.y) * 180 / 3.14159265f);
    const eng::Vec3 s = t.localScale();
    t.SetLocalScale({s.x, spriteLength > 0 ? length / spriteLength : 1, 1});
}
