#pragma once
#include "../motion/tween.h"

namespace eng {

class SpriteRenderer;
class TextMesh;

// Tweens of what renderers draw. Each belongs to the renderer's object: deactivating or
// destroying it kills the tween. A null renderer logs an error and gives an ended handle.

/// The sprite's colour, alpha included.
Tween TweenColor(SpriteRenderer* renderer, Color to, float duration, Ease ease = Ease::OutQuad);
/// Only the alpha; the colour is kept (and may change meanwhile).
Tween TweenAlpha(SpriteRenderer* renderer, float to, float duration, Ease ease = Ease::OutQuad);
/// The size of a sliced sprite, canvas units (a bar that grows).
Tween TweenSize(SpriteRenderer* renderer, Vec2 to, float duration, Ease ease = Ease::OutQuad);
Tween TweenColor(TextMesh* text, Color to, float duration, Ease ease = Ease::OutQuad);
Tween TweenAlpha(TextMesh* text, float to, float duration, Ease ease = Ease::OutQuad);

}  // namespace eng
