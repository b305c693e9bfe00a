#include "MessagePanel.h"

#include "ItemController.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(MessagePanel, [](auto& t) {
    t.Field("bodyTx", &MessagePanel::bodyTx)
        .Field("itemPanelTf", &MessagePanel::itemPanelTf)
        .Handler("OpenPanel", &MessagePanel::OpenPanel)
        .Handler("touch_ok", &MessagePanel::touch_ok)
        .Handler("ClosePanel", &MessagePanel::ClosePanel);
});

namespace {

constexpr float kOpenTime = 0.2f;
constexpr float kCloseTime = 0.12f;

MessagePanel* s_hookOwner = nullptr;

void PlaySe(const char* key) {
    if (ScIndex::instance && ScIndex::instance->se) ScIndex::instance->se->PlaySe(key, 1);
}

}  // namespace

namespace FrontPanel {

eng::GameObject* PanelOf(eng::RectTransform* itemPanelTf, eng::GameObject& root) {
    return itemPanelTf ? &itemPanelTf->gameObject() : &root;
}

eng::Routine DoOpen(eng::Image* backdrop, eng::GameObject* panel, bool isAnimation) {
    eng::KillTweensOf(panel);
    if (backdrop) {
        eng::KillTweensOf(&backdrop->gameObject());
        backdrop->gameObject().SetActive(true);
    }
    if (!isAnimation) {
        if (backdrop) backdrop->color = eng::Color(1, 1, 1, Define::whiteBaseAlpha);
        panel->transform().SetLocalScale({1, 1, 1});
        co_return;
    }
    PlaySe("open");
    if (backdrop) {
        backdrop->color = eng::Color(1, 1, 1, 0);
        eng::TweenAlpha(backdrop, Define::whiteBaseAlpha, kOpenTime, eng::Ease::OutQuad);
    }
    panel->transform().SetLocalScale({0, 0, 1});
    eng::TweenScale(panel, 1, kOpenTime, eng::Ease::OutQuart);
    co_await eng::Wait(kOpenTime);
}

eng::Routine DoClose(eng::Image* backdrop, eng::GameObject* panel) {
    PlaySe("close");
    eng::KillTweensOf(panel);
    if (backdrop) {
        eng::KillTweensOf(&backdrop->gameObject());
        eng::TweenAlpha(backdrop, 0, kCloseTime, eng::Ease::InQuad);
    }
    eng::TweenScale(panel, 0.4f, kCloseTime, eng::Ease::InQuart);
    co_await eng::Wait(kCloseTime);
}

}  // namespace FrontPanel

void MessagePanel::Init() {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBaseFront : nullptr;
    if (!whiteBase)
        eng::Log::Warn("MessagePanel: the main controller has no whiteBaseFront; the panel opens without a backdrop");
    // A pick-up into a full box says so here.
    s_hookOwner = this;
    ItemController::openMessagePanelHook = [this](const std::string& text) { OpenPanel(text); };
    gameObject().SetActive(false);
}

void MessagePanel::OnDestroy() {
    if (s_hookOwner != this) return;
    s_hookOwner = nullptr;
    ItemController::openMessagePanelHook = nullptr;
}

void MessagePanel::OpenPanel(const std::string& textStr) {
    if (bodyTx) bodyTx->text = textStr;
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenPanel());
}

void MessagePanel::ClosePanel() {
    if (!isOpen || m_isClosing) return;
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoClosePanel());
}

eng::Routine MessagePanel::DoOpenPanel() {
    m_isClosing = false;
    isOpen = true;
    co_await FrontPanel::DoOpen(whiteBase, FrontPanel::PanelOf(itemPanelTf, gameObject()), true);
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = [this] { ClosePanel(); };
}

eng::Routine MessagePanel::DoClosePanel() {
    m_isClosing = true;
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = nullptr;
    co_await FrontPanel::DoClose(whiteBase, FrontPanel::PanelOf(itemPanelTf, gameObject()));
    m_isClosing = false;
    isOpen = false;
    if (whiteBase) whiteBase->gameObject().SetActive(false);
    gameObject().SetActive(false);
}
