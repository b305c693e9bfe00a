/*
 * Shows and hides the menu button by scaling it, and plays a short badge for updated hints. Hiding
 * with a duration ends in a routine that switches the object off, so showing must stop that
 * routine first. The badge runs in a routine of its own.
 */
#include "MenuBtn.h"

#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(MenuBtn, [](auto& t) {
    t.Field("img", &MenuBtn::img).Field("hintUpdate", &MenuBtn::hintUpdate).Field("hintUpdateTx", &MenuBtn::hintUpdateTx);
});

void MenuBtn::Start() {
    if (hintUpdateTx) hintUpdateTx->text = DataWord::menuHintUpdate.data();
}

void MenuBtn::SetInteractable(bool interactable) {
    if (auto* button = GetComponent<eng::Button>()) button->interactable = interactable;
}

void MenuBtn::ShowMenuBtn() {
    ScIndex* index = ScIndex::instance;
    // A dark stage needs a light button; the top page's is always dark.
    const bool light =
        index && index->currentPage == PageType::Game && Define::UsesLightMenuBtn(index->playingBaseStageId);
    if (img) img->color = light ? eng::Color::White() : eng::Color{0, 0, 0, 1};
    // A hide still waiting would switch the button off again shortly after it was shown.
    StopRoutine(m_hide);
    gameObject().SetActive(true);
    SetInteractable(true);
    eng::TweenScale(&gameObject(), 1, 0.2f, eng::Ease::OutQuad);
}

void MenuBtn::HideMenuBtn(float duration) {
    if (!gameObject().activeSelf()) return;
    SetInteractable(false);
    if (duration <= 0) {
        // Left at zero scale, so the next ShowMenuBtn grows it from nothing.
        transform().SetLocalScale({0, 0, 1});
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(m_hide);
    m_hide = StartRoutine(DoHideMenuBtn(duration));
}

eng::Routine MenuBtn::DoHideMenuBtn(float duration) {
    eng::TweenScale(&gameObject(), 0, duration, eng::Ease::InQuad);
    co_await eng::Wait(duration);
    gameObject().SetActive(false);
}

void MenuBtn::on_btn() { SetInteractable(true); }

void MenuBtn::off_btn() { SetInteractable(false); }

void MenuBtn::ShowHintUpdate() {
    if (!hintUpdate) return;
    // A repeated call starts the badge's timing afresh instead of letting an older routine hide it
    // early.
    StopRoutine(m_badge);
    m_badge = StartRoutine(DoShowHintUpdate());
}

eng::Routine MenuBtn::DoShowHintUpdate() {
    co_await eng::Wait(0.1);
    hintUpdate->Animate(1, 0.5f, eng::Ease::OutBack);
    // The wait includes the 0.5 s of the first animation, so the badge rests for about 2.1 s
    // before it goes.
    co_await eng::Wait(2.6);
    hintUpdate->Animate(0, 0.2f, eng::Ease::InQuad);
}
