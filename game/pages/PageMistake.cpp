/*
 * Drives the failure page through a routine kept in m_routine: showing, or hiding with animation,
 * first stops the one before, so a late hide cannot switch off a page just reopened. Both ways of
 * hiding finish in EndPage, which restores the music volume before the page goes inactive.
 */
#include "PageMistake.h"

#include "PageUi.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"

ENG_REGISTER(PageMistake, [](auto& t) {
    t.Field("colorBase", &PageMistake::colorBase)
        .Field("labelMask", &PageMistake::labelMask)
        .Field("select_btn", &PageMistake::select_btn)
        .Field("retry_btn", &PageMistake::retry_btn)
        .Field("share_btn", &PageMistake::share_btn)
        .Field("labelMaskWs", &PageMistake::labelMaskWs);
});

namespace {

using PageUi::ScaleTo;
using PageUi::SetScale;

constexpr float kVeilAlpha = 0.7f;
constexpr float kVeilFade = 0.3f;
constexpr float kPopIn = 0.3f;
constexpr float kPopOut = 0.2f;
constexpr float kStagger = 0.1f;

}  // namespace

void PageMistake::ShowPage() {
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoShowPage());
}

void PageMistake::EndPage() {
    SoundBgm::RestoreVolume();
    gameObject().SetActive(false);
}

void PageMistake::HidePage(bool isAnim) {
    if (!isAnim) return EndPage();
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoHidePage());
}

eng::Routine PageMistake::DoShowPage() {
    ScIndex* index = ScIndex::instance;
    if (index) index->SetPage(PageType::Mistake);
    if (colorBase) {
        size_t chapter = index ? size_t(index->backGroundType) : 0;
        // Chapters outside 0 to 2 take the first colour; the cast turns a negative one into a huge
        // number, which falls back the same way.
        eng::Color veil = Define::backColors_mistake[chapter < 3 ? chapter : 0];
        veil.a = 0;
        colorBase->color = veil;
    }
    // The page may still hold its last mask width and button scales, so both go back to nothing.
    SetMaskWidth(0);
    for (eng::RectTransform* r : {select_btn, retry_btn, share_btn}) SetScale(r, 0);

    if (colorBase) eng::TweenAlpha(colorBase, kVeilAlpha, kVeilFade, eng::Ease::Linear);
    co_await eng::Wait(kVeilFade);

    // Ten widths, for example, take 7 x 0.033 + 3 x 0.2 = about 0.83 s. An empty list leaves the
    // label at width 0.
    for (size_t k = 0; k < labelMaskWs.size(); ++k) {
        co_await eng::Wait(RevealStepWait(k));
        SetMaskWidth(float(labelMaskWs[k]));
    }

    ScaleTo(select_btn, 1, kPopIn, eng::Ease::OutQuad);
    ScaleTo(retry_btn, 1, kPopIn, eng::Ease::OutQuad);
    co_await eng::Wait(kStagger);
    ScaleTo(share_btn, 1, kPopIn, eng::Ease::OutQuad);
    co_await eng::Wait(kStagger);
}

eng::Routine PageMistake::DoHidePage() {
    for (eng::RectTransform* r : {select_btn, retry_btn, share_btn}) ScaleTo(r, 0, kPopOut, eng::Ease::InQuad);
    // The page must stay active until the buttons have shrunk, hence a wait as long as their
    // tween.
    co_await eng::Wait(kPopOut);
    EndPage();
}

void PageMistake::SetMaskWidth(float width) {
    if (labelMask) labelMask->SetSize({width, labelMask->size().y});
}
