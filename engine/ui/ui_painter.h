#pragma once

namespace eng {

class Canvas;
class SdlRenderContext;

/// Draws UI trees: each element's graphics in tree order, group alphas multiplied down,
/// rectangular masks clipping what is under them.
class UiPainter {
public:
    /// Draws one canvas; the context's pass maps the canvas's world space to pixels.
    static void PaintCanvas(SdlRenderContext& context, Canvas& canvas);
    /// Hooks the screen canvases into every frame's overlay (done by the first canvas).
    static void Install();
};

}  // namespace eng
