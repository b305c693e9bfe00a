#include "PresentationPanel.h"

#include "MessagePanel.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/DataWord.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(PresentationPanel, [](auto& t) {
    t.Field("appTx", &PresentationPanel::appTx)
        .Field("closeBtnTx", &PresentationPanel::closeBtnTx)
        .Field("itemPanelTf", &PresentationPanel::itemPanelTf)
        .Handler("touch_close", &PresentationPanel::touch_close)
        .Handler("ClosePanel", &PresentationPanel::ClosePanel);
});

void PresentationPanel::Init() {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBaseFront : nullptr;
    if (!whiteBase)
        eng::Log::Warn("PresentationPanel: the main controller has no whiteBaseFront; the panel opens without a backdrop");
    if (closeBtnTx) closeBtnTx->text = DataWord::nameBtnClose.data();
    gameObject().SetActive(false);
}

void PresentationPanel::OpenPanel(bool isAnimation) {
    if (appTx) appTx->text = DataWord::endingBnrGame2.data();
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenPanel(isAnimation));
}

void PresentationPanel::ClosePanel() {
    if (!isOpen || m_isClosing) return;
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoClosePanel());
}

eng::Routine PresentationPanel::DoOpenPanel(bool isAnimation) {
    m_isClosing = false;
    isOpen = true;
    co_await FrontPanel::DoOpen(whiteBase, FrontPanel::PanelOf(itemPanelTf, gameObject()), isAnimation);
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = [this] { ClosePanel(); };
}

eng::Routine PresentationPanel::DoClosePanel() {
    m_isClosing = true;
    if (ScIndex::instance) ScIndex::instance->whiteBaseFrontAction = nullptr;
    co_await FrontPanel::DoClose(whiteBase, FrontPanel::PanelOf(itemPanelTf, gameObject()));
    m_isClosing = false;
    isOpen = false;
    if (whiteBase) whiteBase->gameObject().SetActive(false);
    gameObject().SetActive(false);
}
