/*
 * Covers the screen with a dark image, fades it out over half a second and then deactivates the
 * object.
 */
#include "RetryBase.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Define.h"

ENG_REGISTER(RetryBase, [](auto&) {});

void RetryBase::Animate() {
    auto* image = GetComponent<eng::Image>();
    if (!image) {
        eng::Log::Error("RetryBase on ", gameObject().Path(), ": the curtain needs an Image on the same object");
        return;
    }
    // Set afresh on each run, because the previous fade left the image's alpha at 0.
    image->color = Rgb(25, 25, 25);
    gameObject().SetActive(true);
    eng::TweenAlpha(image, 0, 0.5f, eng::Ease::InSine).OnComplete([this] { gameObject().SetActive(false); });
}
