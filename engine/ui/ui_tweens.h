#pragma once
#include "../motion/tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of UI elements. Each belongs to the element's object: deactivating or destroying it
// kills the tween. A null element logs an error and gives an ended handle.

/// The anchored position (where the layout puts the pivot), canvas units.
Tween TweenAnchoredPosition(RectTransform* rect, Vec2 to, float duration, Ease ease = Ease::OutQuad);
Tween TweenAnchoredPositionX(RectTransform* rect, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenAnchoredPositionY(RectTransform* rect, float to, float duration, Ease ease = Ease::OutQuad);
Tween TweenSizeDelta(RectTransform* rect, Vec2 to, float duration, Ease ease = Ease::OutQuad);
/// An image's or a text's colour, alpha included.
Tween TweenColor(Graphic* graphic, Color to, float duration, Ease ease = Ease::OutQuad);
/// Only the alpha; the colour is kept.
Tween TweenAlpha(Graphic* graphic, float to, float duration, Ease ease = Ease::OutQuad);
/// A whole subtree's alpha.
Tween TweenAlpha(CanvasGroup* group, float to, float duration, Ease ease = Ease::OutQuad);

}  // namespace eng
