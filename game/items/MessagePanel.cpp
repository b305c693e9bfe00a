/*
 * Shows one text in a panel, and lends OpenPanel to ItemController through a static hook, so that
 * item code can raise a message without holding a panel. Init installs the hook and OnDestroy
 * takes it back.
 */
#include "MessagePanel.h"

#include "ItemController.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(MessagePanel, [](auto& t) {
    t.Base("FrontPanel")
        .Field("bodyTx", &MessagePanel::bodyTx)
        .Handler("OpenPanel", &MessagePanel::OpenPanel)
        .Handler("touch_ok", &MessagePanel::touch_ok);
});

namespace {
MessagePanel* s_hookOwner = nullptr;
}  // namespace

void MessagePanel::Init() {
    TakeBackdrop("MessagePanel");
    // A pick-up into a full box says so here.
    s_hookOwner = this;
    ItemController::openMessagePanelHook = [this](const std::string& text) { OpenPanel(text); };
}

void MessagePanel::OnDestroy() {
    // Another panel may have taken the hook over in its own Init; clearing it here would cut that
    // one off.
    if (s_hookOwner != this) return;
    s_hookOwner = nullptr;
    ItemController::openMessagePanelHook = nullptr;
}

void MessagePanel::OpenPanel(const std::string& textStr) {
    if (bodyTx) bodyTx->text = textStr;
    Open(true);
}
