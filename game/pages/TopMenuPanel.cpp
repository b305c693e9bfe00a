/*
 * Opens and closes the top page's menu panel with a pop animation over the main controller's
 * backdrop. OpenPanel and ClosePanel stop the routine held in m_routine before starting their own,
 * so the two sequences never overlap. DoOpenPanel takes the page first and hooks into ScIndex
 * last; DoClosePanel removes those hooks first and hands the page back once the panel has shrunk.
 * Init must run earlier, since it fetches the backdrop.
 */
#include "TopMenuPanel.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/motion/PanelPop.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(TopMenuPanel, [](auto& t) {
    t.Field("soundMarkSps", &TopMenuPanel::soundMarkSps)
        .Field("soundMarkImg", &TopMenuPanel::soundMarkImg)
        .Field("privacyPolicyTx", &TopMenuPanel::privacyPolicyTx)
        .Field("itemPanelTf", &TopMenuPanel::itemPanelTf)
        .Handler("OpenPanel", &TopMenuPanel::OpenPanel)
        .Handler("ClosePanel", &TopMenuPanel::ClosePanel)
        .Handler("touch_close", &TopMenuPanel::touch_close)
        .State("whiteBase", &TopMenuPanel::whiteBase)
        .State("isOpen", &TopMenuPanel::isOpen);
});

namespace {

}  // namespace

void TopMenuPanel::Init() {
    if (!itemPanelTf) itemPanelTf = GetComponent<eng::RectTransform>();
    whiteBase = ScIndex::instance ? ScIndex::instance->whiteBase : nullptr;
    if (!whiteBase) eng::Log::Warn("TopMenuPanel: the main controller has no whiteBase; the menu opens without a backdrop");
    gameObject().SetActive(false);
}

eng::GameObject* TopMenuPanel::Panel() const { return itemPanelTf ? &itemPanelTf->gameObject() : &gameObject(); }

void TopMenuPanel::OpenPanel() {
    // Reopening during the closing animation stops DoClosePanel before it resets this flag; left
    // true, it would make ClosePanel ignore later taps.
    m_closing = false;
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoOpenPanel());
}

void TopMenuPanel::ClosePanel() {
    // A second tap on Close while the panel shrinks changes nothing.
    if (!isOpen || m_closing) return;
    m_closing = true;
    // isOpen is set before the opening wait, so a close can begin mid-opening; stopping that
    // routine keeps it from installing its hooks after DoClosePanel has cleared them.
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoClosePanel());
}

eng::Routine TopMenuPanel::DoOpenPanel() {
    ScIndex* index = ScIndex::instance;
    index->SetPage(PageType::TopMenu);
    isOpen = true;
    SoundSe::Play("open");
    if (privacyPolicyTx) privacyPolicyTx->text = DataWord::namePrivacyPolicy.data();
    if (whiteBase) whiteBase->gameObject().SetActive(true);
    SetSoundMark();

    PanelPop::Open(whiteBase, Panel());
    co_await eng::Wait(PanelPop::kOpenSeconds);

    index->whiteBaseAction = [this] { ClosePanel(); };
    index->soundBtnAction = [this] { SetSoundMark(); };
}

eng::Routine TopMenuPanel::DoClosePanel() {
    ScIndex* index = ScIndex::instance;
    index->whiteBaseAction = nullptr;
    index->soundBtnAction = nullptr;
    SoundSe::Play("close");
    PanelPop::Close(whiteBase, Panel());
    co_await eng::Wait(PanelPop::kCloseSeconds);
    index->SetPage(PageType::Top);
    if (whiteBase) whiteBase->gameObject().SetActive(false);
    isOpen = false;
    m_closing = false;
    gameObject().SetActive(false);
}

void TopMenuPanel::SetSoundMark() {
    // Without an image or both sprites the mark stays as it is, and index 1 is never read out of
    // range.
    if (!soundMarkImg || soundMarkSps.size() < 2) return;
    soundMarkImg->sprite = soundMarkSps[Common::isSound ? 0 : 1];
}
