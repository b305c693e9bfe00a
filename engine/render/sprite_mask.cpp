/*
 * Keeps a single list of enabled masks, filled by OnEnable and emptied by OnDisable, from which
 * the world pass picks its masks, and turns a mask's sprite into a white shape or a world
 * rectangle.
 */
#include "sprite_mask.h"

#include <algorithm>

#include "../core/registry.h"
#include "renderable.h"

namespace eng {

namespace {
std::vector<SpriteMask*>& Enabled() {
    static std::vector<SpriteMask*> masks;
    return masks;
}
}  // namespace

ENG_REGISTER(SpriteMask, [](auto& t) { t.Field("sprite", &SpriteMask::sprite); });

const std::vector<SpriteMask*>& SpriteMask::all() { return Enabled(); }

void SpriteMask::OnEnable() {
    auto& v = Enabled();
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void SpriteMask::OnDisable() { std::erase(Enabled(), this); }

void SpriteMask::DrawShape(RenderContext& context) const {
    if (!sprite) return;
    context.DrawSprite(*sprite.get(), context.ObjectMatrix(transform()), Color::White());
}

bool SpriteMask::WorldBounds(Rect& out) const {
    if (!sprite) return false;
    const Sprite& s = *sprite.get();
    Affine2 m = transform().localToWorld() * Affine2{kWorldUnitsPerCanvasUnit, 0, 0, kWorldUnitsPerCanvasUnit, 0, 0};
    // The pivot lands on the object's origin: a sprite 100 wide with pivot 0.5 spans -50 to 50
    // before mapping.
    out = MappedBounds(m, {-s.pivot.x * s.size.x, -s.pivot.y * s.size.y, s.size.x, s.size.y});
    return true;
}

}  // namespace eng
