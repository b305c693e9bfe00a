/*
 * Shows the buttons after a cleared stage and picks at most one banner link to go with them.
 * DoShowPage settles that choice first through GetIsShowBanner and stores it in isShowBanner, so
 * the later hide shrinks a banner only if one was chosen. ShowPage and an animated HidePage
 * replace each other's routine in m_routine, and both ways of hiding end in EndPage, which
 * restores the music volume.
 */
#include "PageStageClear.h"

#include <algorithm>

#include "PageUi.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/platform/services.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundBgm.h"

ENG_REGISTER(PageStageClear, [](auto& t) {
    t.Field("select_btn", &PageStageClear::select_btn)
        .Field("retry_btn", &PageStageClear::retry_btn)
        .Field("next_btn", &PageStageClear::next_btn)
        .Field("share_btn", &PageStageClear::share_btn)
        .Field("next_info", &PageStageClear::next_info)
        .Field("banner", &PageStageClear::banner)
        .Field("review_btn", &PageStageClear::review_btn)
        .Field("game_btn", &PageStageClear::game_btn)
        .Field("line_btn", &PageStageClear::line_btn)
        .Field("review_tx", &PageStageClear::review_tx)
        .Field("game_tx", &PageStageClear::game_tx)
        .Field("line_tx", &PageStageClear::line_tx)
        .State("isShowBanner", &PageStageClear::isShowBanner);
});

namespace {

using PageUi::ScaleTo;
using PageUi::SetScale;
using PageUi::Show;

constexpr float kPopIn = 0.3f;
constexpr float kStagger = 0.15f;
constexpr float kPopOut = 0.2f;

void SetText(eng::Text* text, const Word& word) {
    if (text) text->text = word.data();
}

}  // namespace

void PageStageClear::ShowPage() {
    gameObject().SetActive(true);
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoShowPage());
}

void PageStageClear::HidePage(bool isAnim) {
    if (!isAnim) return EndPage();
    StopRoutine(m_routine);
    m_routine = StartRoutine(DoHidePage());
}

void PageStageClear::EndPage() {
    SoundBgm::RestoreVolume();
    gameObject().SetActive(false);
}

eng::Routine PageStageClear::DoShowPage() {
    isShowBanner = GetIsShowBanner();
    ScIndex* index = ScIndex::instance;
    if (index) index->SetPage(PageType::StageClear);
    for (eng::RectTransform* r : {select_btn, retry_btn, next_btn, share_btn, next_info, banner}) SetScale(r, 0);

    ScaleTo(select_btn, 1, kPopIn, eng::Ease::OutQuad);
    ScaleTo(retry_btn, 1, kPopIn, eng::Ease::OutQuad);
    // Without a ScIndex the page assumes there is a next stage.
    bool noNext = index && index->isExtraLastStage();
    if (noNext) {
        if (next_info) {
            if (auto* text = next_info->gameObject().GetComponentInChildren<eng::Text>(true)) SetText(text, DataWord::clearNoNext);
        }
        // Each branch sets both objects, because the page may be reopened with the other one left
        // showing.
        Show(next_btn, false);
        Show(next_info, true);
        ScaleTo(next_info, 1, kPopIn, eng::Ease::OutQuad);
    } else {
        Show(next_btn, true);
        Show(next_info, false);
        ScaleTo(next_btn, 1, kPopIn, eng::Ease::OutQuad);
    }

    // The stagger is half a pop-in: the share button starts at 0.15 s and the banner at 0.3 s,
    // about when the first buttons land.
    co_await eng::Wait(kStagger);
    ScaleTo(share_btn, 1, kPopIn, eng::Ease::OutQuad);

    co_await eng::Wait(kStagger);
    if (isShowBanner) ScaleTo(banner, 1, 0.7f * kPopIn, eng::Ease::OutQuad);
}

eng::Routine PageStageClear::DoHidePage() {
    for (eng::RectTransform* r : {select_btn, retry_btn, next_btn, next_info, share_btn}) ScaleTo(r, 0, kPopOut, eng::Ease::InQuad);
    if (isShowBanner) ScaleTo(banner, 0, kPopOut, eng::Ease::InQuad);
    co_await eng::Wait(kPopOut);
    EndPage();
}

// Tries the review request, then the game link, then the line link, and stops at the first that
// qualifies. All three buttons are hidden beforehand, so one left from an earlier stage does not
// stay beside the new choice.
bool PageStageClear::GetIsShowBanner() {
    Show(review_btn, false);
    Show(game_btn, false);
    Show(line_btn, false);
    eng::Log::Info("Common.hasPushed_review : ", Common::hasPushed_review ? "True" : "False");

    ScIndex* index = ScIndex::instance;
    int stage = index ? index->playingStage : 0;
    const auto& asks = Define::reviewRequestStageNums;
    if (!Common::hasPushed_review && std::find(asks.begin(), asks.end(), stage) != asks.end()) {
        SetText(review_tx, DataWord::endingBnrReview);
        Show(review_btn, true);
        return true;
    }

    float p = GameLinkChance(Common::clearedStageNum, index && index->isExtraLastStage());
    // With draws spread evenly from 0 to 1, p = 0.5 shows the game link half the time. A line
    // chance of 0.4 then applies to the other half: 0.5 x 0.4 = 0.2 overall.
    if (p > eng::Random::Value()) {
        SetText(game_tx, DataWord::endingBnrGame2);
        Show(game_btn, true);
        return true;
    }

    // The line link is for Japanese alone; other languages end here without a banner.
    if (eng::Platform::Get().language() != "ja") return false;
    float q = LineLinkChance(Common::clearedStageNum);
    if (q > eng::Random::Value()) {
        SetText(line_tx, DataWord::endingBnr2Line);
        Show(line_btn, true);
        return true;
    }
    return false;
}

float PageStageClear::GameLinkChance(int clearedStageNum, bool isExtraLastStage) {
    if (isExtraLastStage) return 1;
    // The first row that fits wins, so the table has to run from the highest clearedMinN down.
    // With rows at 30 and 10, a count of 35 takes the first and 12 the second; in the opposite
    // order 35 would stop at the 10 row.
    for (const Define::LinkChance& row : Define::clearPageLinkChances)
        if (clearedStageNum >= row.clearedMinN) return row.gameApp;
    return 0;
}

// The same first-match lookup, but with no exception for the last extra stage; a count below every
// minimum gives 0.
float PageStageClear::LineLinkChance(int clearedStageNum) {
    for (const Define::LinkChance& row : Define::clearPageLinkChances)
        if (clearedStageNum >= row.clearedMinN) return row.line;
    return 0;
}
