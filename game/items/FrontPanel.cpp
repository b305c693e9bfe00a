/*
 * Opens and closes a panel together with the shared front backdrop, each move being a routine held
 * in one handle, so a new move replaces the one under way. TakeBackdrop has to run before the
 * first opening, or the panel opens with no backdrop. The backdrop's tap action exists only from
 * the end of an opening to the start of the closing.
 */
#include "FrontPanel.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(FrontPanel, [](auto& t) {
    t.Field("itemPanelTf", &FrontPanel::itemPanelTf)
        .Handler("ClosePanel", &FrontPanel::ClosePanel)
        .State("whiteBase", &FrontPanel::whiteBase)
        .State("isOpen", &FrontPanel::isOpen);
});

namespace {

constexpr float kOpenTime = 0.2f;
constexpr float kCloseTime = 0.12f;

}  // namespace

void FrontPanel::TakeBackdrop(const char* panelName) {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBaseFront : nullptr;
    if (!whiteBase)
        eng::Log::Warn(panelName, ": the main controller has no whiteBaseFront; the panel opens without a backdrop");
    gameObject().SetActive(false);
}

eng::GameObject* FrontPanel::Panel() { return itemPanelTf ? &itemPanelTf->gameObject() : &gameObject(); }

void FrontPanel::Open(bool isAnimation) {
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenPanel(isAnimation));
}

void FrontPanel::ClosePanel() {
    // isOpen turns true as the opening starts, so a call during its 0.2 s is accepted and cuts it
    // short; a second call during the closing is refused.
    if (!isOpen || m_isClosing) return;
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoClosePanel());
}

eng::Routine FrontPanel::DoOpenPanel(bool isAnimation) {
    // A closing that was stopped halfway never reaches its own reset; left set, this flag would
    // make ClosePanel refuse from then on.
    m_isClosing = false;
    isOpen = true;
    eng::GameObject* panel = Panel();
    eng::KillTweensOf(panel);
    if (whiteBase) {
        eng::KillTweensOf(&whiteBase->gameObject());
        whiteBase->gameObject().SetActive(true);
    }
    if (isAnimation) {
        SoundSe::Play("open");
        if (whiteBase) {
            whiteBase->color = eng::Color(1, 1, 1, 0);
            eng::TweenAlpha(whiteBase, Define::whiteBaseAlpha, kOpenTime, eng::Ease::OutQuad);
        }
        panel->transform().SetLocalScale({0, 0, 1});
        eng::TweenScale(panel, 1, kOpenTime, eng::Ease::OutQuart);
        co_await eng::Wait(kOpenTime);
    } else {
        if (whiteBase) whiteBase->color = eng::Color(1, 1, 1, Define::whiteBaseAlpha);
        panel->transform().SetLocalScale({1, 1, 1});
    }
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = [this] { ClosePanel(); };
}

eng::Routine FrontPanel::DoClosePanel() {
    m_isClosing = true;
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = nullptr;
    SoundSe::Play("close");
    eng::GameObject* panel = Panel();
    eng::KillTweensOf(panel);
    if (whiteBase) {
        eng::KillTweensOf(&whiteBase->gameObject());
        eng::TweenAlpha(whiteBase, 0, kCloseTime, eng::Ease::InQuad);
    }
    // No start scale is set: a panel closed while still growing shrinks from the size it has
    // reached.
    eng::TweenScale(panel, 0.4f, kCloseTime, eng::Ease::InQuart);
    co_await eng::Wait(kCloseTime);
    // The panel counts as open until the shrinking is over, so isOpen stays true for the whole
    // 0.12 s.
    m_isClosing = false;
    isOpen = false;
    if (whiteBase) whiteBase->gameObject().SetActive(false);
    gameObject().SetActive(false);
}
