#pragma once
#include <vector>

#include "../core/component.h"
#include "sprite.h"

namespace eng {

class RenderContext;

/// A shape that shows or hides renderers whose maskInteraction asks for it: where its
/// sprite is opaque, VisibleInsideMask renderers show and VisibleOutsideMask ones are cut
/// away. All enabled masks act together (their shapes add up), so several moving lights
/// can cut one darkness. Soft sprite edges give soft mask edges.
/// Scene fields: sprite.
class SpriteMask : public Component {
public:
    SpriteRef sprite;

    /// Every enabled mask of the loaded scenes.
    static const std::vector<SpriteMask*>& all();
    /// Draws the mask's shape in white (the renderer collects the coverage).
    void DrawShape(RenderContext& context) const;
    /// World bounds of the shape; false without a sprite.
    bool WorldBounds(Rect& out) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
