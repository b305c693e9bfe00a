// What the automation's `stage ID` needs of the game: the progress that opens a stage, its
// ball on the top page, and the moment the stage waits for the player. The runner plays the
// rest through the real pointer, as a player opens a stage.

#include <algorithm>
#include <optional>

#include "PageTop.h"
#include "TopBallController.h"
#include "engine/automation/excerpt.h"
#include "engine/automation/runner.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/items/ScopeBase.h"
#include "game/shell/Common.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"

namespace {

// Past the tutorial: the top page shows its balls instead of the first-launch logo.
constexpr const char* kPastTutorial = "4";

// The stage's place in the catalogue: 1 to 30 for the main stages, 31 on for the extras.
std::optional<int> CatalogueIndex(const std::string& id) {
    if (id.empty()) return std::nullopt;
    auto it = std::find(Define::baseStageIds.begin(), Define::baseStageIds.end(), id);
    if (it == Define::baseStageIds.end()) return std::nullopt;
    return int(it - Define::baseStageIds.begin());
}

// Main stage i is ball i - 1; the label ball comes next, so each extra stage's ball is its index.
int BallIndex(int catalogueIndex) { return catalogueIndex <= Define::mainStageMaxN ? catalogueIndex - 1 : catalogueIndex; }

bool Progress(const std::string& id, eng::StageOpener::Prefs& prefs, std::string* error) {
    std::optional<int> index = CatalogueIndex(id);
    if (!index) {
        *error = "there is no stage " + eng::Excerpt(id) + " in the catalogue";
        return false;
    }
    // The stage before it cleared; the first extra stage opens once every main stage is.
    const int stageNum = Define::GetStageNum(id);
    const int cleared = *index == Define::mainStageMaxN + 1 ? Define::mainStageMaxN : stageNum - 1;
    prefs = {{"ClearedStageNum", std::to_string(cleared)}, {"experiencedNum", kPastTutorial}};
    return true;
}

bool TopReady() {
    const ScIndex* main = ScIndex::instance;
    if (!main || main->currentPage != PageType::Top || main->isSceneMoving || !main->pageTop) return false;
    const PageTop* page = main->pageTop;
    const TopBallController* balls = page->topBallController;
    return page->top && page->top->activeInHierarchy() && balls && balls->gameObject().activeInHierarchy() &&
           balls->totalBallNum > 0 && !balls->isTweening;
}

eng::GameObject* Ball(const std::string& id, std::string* error) {
    std::optional<int> catalogueIndex = CatalogueIndex(id);
    const ScIndex* main = ScIndex::instance;
    const TopBallController* balls = main && main->pageTop ? main->pageTop->topBallController : nullptr;
    const int index = catalogueIndex ? BallIndex(*catalogueIndex) : -1;
    if (!catalogueIndex || !balls || index < 0 || size_t(index) >= balls->ballBtns.size() || !balls->ballBtns[size_t(index)]) {
        *error = "the top page has no ball for stage " + eng::Excerpt(id);
        return nullptr;
    }
    eng::GameObject& ball = balls->ballBtns[size_t(index)]->gameObject();
    const eng::Button* button = ball.GetComponent<eng::Button>();
    if (!ball.activeInHierarchy() || !button || !button->interactable) {
        *error = "stage " + eng::Excerpt(id) + " is not open at this progress (ClearedStageNum " +
                 std::to_string(Common::clearedStageNum) + ")";
        return nullptr;
    }
    return &ball;
}

bool StageReady(const std::string& id) {
    const ScIndex* main = ScIndex::instance;
    const ScStage* stage = main ? main->scStage : nullptr;
    if (!stage || main->currentPage != PageType::Game || stage->baseStageID != id) return false;
    if (stage->stageInteractable) return true;
    // The tutorial stage waits for the OK of its first note before it takes any touch: ready
    // once the button has popped up to its size.
    const ScopeBase* scope = main->scopeBase;
    return scope && scope->okBtn && scope->okBtn->activeInHierarchy() &&
           scope->okBtn->transform().localScale().x >= ScopeBase::kOkScale * 0.99f;
}

const bool kInstalled = [] {
    eng::ScriptRunner::SetStageOpener({Progress, TopReady, Ball, StageReady});
    return true;
}();

}  // namespace
