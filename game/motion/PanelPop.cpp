/*
 * Starts the tweens for opening or closing a card and returns at once, so a caller has to time any
 * later step by kOpenSeconds or kCloseSeconds.
 */
#include "game/motion/PanelPop.h"

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Define.h"

namespace PanelPop {

void Open(eng::Image* backdrop, eng::GameObject* card) {
    if (backdrop) {
        backdrop->color = eng::Color(1, 1, 1, 0);
        eng::TweenAlpha(backdrop, Define::whiteBaseAlpha, kOpenSeconds, eng::Ease::OutQuad);
    }
    card->transform().SetLocalScale({0, 0, 1});
    eng::TweenScale(card, 1, kOpenSeconds, eng::Ease::OutQuart);
}

void Close(eng::Image* backdrop, eng::GameObject* card) {
    if (backdrop) eng::TweenAlpha(backdrop, 0, kCloseSeconds, eng::Ease::InQuad);
    // The card ends at 0.4, not 0, so hiding it is left to the caller.
    eng::TweenScale(card, 0.4f, kCloseSeconds, eng::Ease::InQuart);
}

}  // namespace PanelPop
