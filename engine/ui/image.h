#pragma once
#include "../render/sprite.h"
#include "graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced };

/// A sprite filling the element's rectangle (stretched, or 9-sliced), or a plain colour
/// rectangle when it has no sprite.
/// Scene fields: sprite, imageType ("Simple", "Sliced"; "type" names the component), preserveAspect, plus color,
/// raycastTarget, material ("Multiply" darkens what is under it by its colour).
class Image : public Graphic {
public:
    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    void SetSprite(const Sprite* s) { sprite = SpriteRef(s); }
    /// Sizes the rectangle to the sprite's own size (canvas units).
    void SetNativeSize();

    void Paint(SdlRenderContext& context, float groupAlpha) override;
};

}  // namespace eng
