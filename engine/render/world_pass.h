#pragma once
#include <vector>

#include "../core/math.h"

namespace eng {

class Camera;
class MaskCompositor;
class Renderable;
class SdlRenderContext;

/// The world part of a frame: every enabled renderer of the loaded scenes, sorted by
/// RenderOrder, culled to the camera, masked where they ask for it.
class WorldPass {
public:
    /// The enabled renderers of the loaded scenes on active objects, back to front.
    static void Collect(std::vector<Renderable*>& out);
    /// World units to target pixels (y down) through the camera, for a target `height` tall.
    static Affine2 WorldToPixels(const Camera& camera, int height);

    void Draw(SdlRenderContext& context, const Camera& camera, MaskCompositor& masks, int width, int height);
    /// Renderers drawn in the last Draw (after culling).
    int drawn() const { return m_drawn; }

    struct Item {
        Renderable* renderer;
        int layer, order;
        float z;
        int sequence;  // tree order: parents before children, earlier siblings first
    };

private:
    static void CollectItems(std::vector<Item>& out);

    std::vector<Item> m_items;
    std::vector<Renderable*> m_run;  // the masked run being drawn
    int m_drawn = 0;
};

}  // namespace eng
