/*
 * Runs the title page as one coroutine at a time: ShowTop starts either the logo flight that ends
 * by choosing the tutorial stage, or the normal stage select. Choosing a stage only raises
 * StageChosen; DoGotoStage is a separate step that shrinks the page's parts and then deactivates
 * them. That step leaves scales at 0 and objects switched off, so each showing routine first
 * restores the parts it is about to show, and only then waits for the splash to end.
 */
#include "PageTop.h"

#include "PageUi.h"
#include "TopBallController.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/platform/services.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "game/items/MenuBtn.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"

ENG_REGISTER(PageTop, [](auto& t) {
    t.Field("top", &PageTop::top)
        .Field("logoSps", &PageTop::logoSps)
        .Field("logo", &PageTop::logo)
        .Field("logoPoses", &PageTop::logoPoses)
        .Field("topBallController", &PageTop::topBallController)
        .Field("scrollObj", &PageTop::scrollObj)
        .Field("otherBtn", &PageTop::otherBtn)
        .Field("reviewBtn", &PageTop::reviewBtn)
        .Field("gameBanner", &PageTop::gameBanner)
        .Field("gameBannerTx", &PageTop::gameBannerTx);
});

namespace {

using PageUi::ScaleTo;
using PageUi::SetScale;
using PageUi::Show;

bool SplashFinished() { return eng::Platform::Get().IsSplashFinished(); }

bool IsJapaneseDevice() { return eng::Platform::Get().language() == "ja"; }

MenuBtn* Menu() { return ScIndex::instance ? ScIndex::instance->menuBtn : nullptr; }

}  // namespace

void PageTop::ShowTop(bool isFirst) {
    if (ScIndex::instance) ScIndex::instance->SetPage(PageType::Top);
    if (isFirst) {
        size_t which = IsJapaneseDevice() ? 1 : 0;
        // If the list has no sprite for this language, the logo keeps the one it has. The native
        // size is set after the swap so that it fits the new sprite.
        if (logo && which < logoSps.size()) {
            logo->sprite = logoSps[which];
            logo->SetNativeSize();
        }
        Show(logo, true);
        if (topBallController) topBallController->Init();
    }
    // A routine from an earlier showing may still be waiting. Left running, it could raise the
    // tutorial stage or start the music alongside the new one.
    StopRoutine(m_showRoutine);
    m_showRoutine = StartRoutine(Common::experiencedNum == 0 ? DoShowTutorialTop() : DoShowNormallyTop());
}

// Flies the logo from pose 3 to pose 1 and on to pose 0, then chooses the tutorial stage. The
// start pose is set before the splash wait, so the logo is already in place when the splash goes.
eng::Routine PageTop::DoShowTutorialTop() {
    Show(top, true);
    SetScale(logo, 1);
    SetLogoY(LogoPose(3));
    Show(scrollObj, false);
    Show(topBallController, false);
    Show(otherBtn, false);
    Show(reviewBtn, false);
    if (MenuBtn* menu = Menu()) menu->HideMenuBtn(0);

    co_await eng::WaitUntil(SplashFinished);
    eng::TweenAnchoredPositionY(LogoRect(), LogoPose(1), 2.1f, eng::Ease::OutCirc);
    // The fall starts just before the rise has settled, so the logo never stops dead.
    co_await eng::Wait(2.0);
    eng::TweenAnchoredPositionY(LogoRect(), LogoPose(0), 1.5f, eng::Ease::InCirc);
    co_await eng::Wait(1.5);
    GotoStage(Define::tutorialStageNum);
}

eng::Routine PageTop::DoShowNormallyTop() {
    Show(top, true);
    SetScale(logo, 1);
    SetLogoY(LogoPose(2));

    Show(scrollObj, true);
    // Besides placing the scroll, this runs Init on the balls in use, which undoes the zero scale
    // HideBtn left on them.
    if (topBallController) topBallController->SetPosition();
    Show(topBallController, true);
    if (MenuBtn* menu = Menu()) menu->ShowMenuBtn();

    bool links = ShowsLinkButtons(Common::clearedStageNum);
    Show(otherBtn, links);
    Show(reviewBtn, links);
    // DoGotoStage shrinks both links to 0, and activating them again does not bring their size
    // back.
    SetScale(otherBtn, 1);
    SetScale(reviewBtn, 1);

    if (gameBannerTx) gameBannerTx->text = DataWord::endingBnrGame.data();
    Show(gameBanner, true);

    co_await eng::WaitUntil(SplashFinished);
    if (ScIndex::instance && ScIndex::instance->bgm) ScIndex::instance->bgm->PlayBgm("bgm0");
}

void PageTop::GotoStage(int stageN) { FlowEvents::Raise(FlowEvent::StageChosen, stageN); }

eng::Routine PageTop::DoGotoStage() {
    if (MenuBtn* menu = Menu()) menu->HideMenuBtn(0.2f);
    ScaleTo(otherBtn, 0, 0.2f, eng::Ease::InQuad);
    ScaleTo(reviewBtn, 0, 0.2f, eng::Ease::InQuad);
    ScaleTo(logo, 0, 0.3f, eng::Ease::InBack);
    if (topBallController) topBallController->HideBtn(0.3f, 0);

    // Lasts as long as the longest shrink above (0.3 s for logo and balls), so the objects are not
    // switched off halfway.
    co_await eng::Wait(0.3);
    Show(topBallController, false);
    Show(scrollObj, false);
    Show(top, false);

    co_await eng::Wait(0.1);
}

eng::RectTransform* PageTop::LogoRect() const { return logo ? logo->rectTransform() : nullptr; }

void PageTop::SetLogoY(float y) {
    if (eng::RectTransform* rect = LogoRect()) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

// A missing height costs a log line, not an out-of-range read: the pose becomes 0 and the routine
// carries on.
float PageTop::LogoPose(size_t i) const {
    if (i < logoPoses.size()) return logoPoses[i];
    eng::Log::Error("PageTop: logoPoses needs four heights, has ", logoPoses.size());
    return 0;
}
