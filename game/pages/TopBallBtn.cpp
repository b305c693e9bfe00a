/*
 * Turns a ball's index and the player's progress into what the ball shows: a numbered stage, a
 * locked question mark or the label before the extras. Init does the whole job and can be
 * repeated: it first clears the marks, scale and number placement of the previous showing, then
 * takes one of three branches by index. The stageNum it stores is what a tap later hands to
 * ScIndex, so Init has to run before the ball can be used.
 */
#include "TopBallBtn.h"

#include "PageUi.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/shell/Common.h"
#include "game/shell/DataWord.h"
#include "game/shell/Define.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(TopBallBtn, [](auto& t) {
    t.Field("ball", &TopBallBtn::ball)
        .Field("question", &TopBallBtn::question)
        .Field("extra", &TopBallBtn::extra)
        .Field("newMark", &TopBallBtn::newMark)
        .Field("nums", &TopBallBtn::nums)
        .Field("num0", &TopBallBtn::num0)
        .Field("num1", &TopBallBtn::num1)
        .Field("num2", &TopBallBtn::num2)
        .Field("extraballSp", &TopBallBtn::extraballSp)
        .Field("extraLabelTx", &TopBallBtn::extraLabelTx)
        .Field("btnType", &TopBallBtn::btnType)
        .Field("stageNum", &TopBallBtn::stageNum)
        .Handler("touch_ballBtn", &TopBallBtn::touch_ballBtn)
        .State("moveTween", [](TopBallBtn& b) { return std::string(b.moveTween.IsActive() ? "running" : "none"); })
        .State("rotateTween", [](TopBallBtn& b) { return std::string(b.rotateTween.IsActive() ? "running" : "none"); });
});

namespace {

using PageUi::Show;

// The constant exists for its initialiser, which registers the enum's names during static
// initialisation. The numbers must stay equal to the enumerators in the header.
const bool kTopBallBtnTypeNames = [] {
    eng::RegisterEnum<TopBallBtnType>({{"MainStage", 0}, {"ExtraLabel", 1}, {"ExtraStage", 2}});
    return true;
}();

// Extra balls carry a crown, so their number sits a little lower and smaller.
constexpr float kExtraNumsScale = 0.92f;
constexpr float kExtraNumsDrop = 5;

}  // namespace

void TopBallBtn::Init(int num) {
    Show(question, false);
    Show(newMark, false);
    Show(extra, false);
    Show(extraLabelTx, false);
    // HideBtn in the controller shrinks balls to 0 when the page closes, so the scale has to be
    // restored here.
    transform().SetLocalScale({1, 1, 1});
    if (nums && !m_numsPlaceKnown) {
        m_numsPosition = nums->anchoredPosition();
        m_numsPlaceKnown = true;
    }
    if (nums) {
        nums->transform().SetLocalScale({1, 1, 1});
        nums->SetAnchoredPosition(m_numsPosition);
    }
    const int cleared = Common::clearedStageNum;

    if (num < Define::mainStageMaxN) {
        btnType = TopBallBtnType::MainStage;
        stageNum = num + 1;
        // A stage is open if it is at most one past the last cleared. With 4 cleared, ball 4 is
        // stage 5 (5 < 5 fails) and opens as new, while ball 5 is stage 6 (5 < 6) and locks. The
        // early return keeps the number and new mark hidden.
        if (cleared + 1 < stageNum) return SetLock();
        SetNum(stageNum);
        SetInteractable(true);
        // Main stage n is entry n of the catalogue, hence stageNum here; for the extras below, the
        // ball index itself is the entry.
        if (ball) ball->color = GetColor(std::string(Define::baseStageIds[size_t(stageNum)]));
        Show(newMark, stageNum == cleared + 1);
        return;
    }

    // The label takes no touch and gets no stageNum. Its sprite is never set back, which holds as
    // long as a ball keeps the same index for life.
    if (num == Define::mainStageMaxN) {
        btnType = TopBallBtnType::ExtraLabel;
        SetInteractable(false);
        if (ball) {
            ball->sprite = extraballSp;
            ball->color = eng::Color::White();
        }
        Show(nums, false);
        if (extraLabelTx) {
            extraLabelTx->text = DataWord::topExtraLabel.data();
            Show(extraLabelTx, true);
        }
        return;
    }

    btnType = TopBallBtnType::ExtraStage;
    stageNum = num + Define::extraNumberOffset;
    // Clearing the last main stage opens the first extra stage, 101.
    int c = cleared == Define::mainStageMaxN ? Define::extraStageBase : cleared;
    // With 30 cleared, c becomes 100: stage 101 opens and is new, and 102 locks because 101 < 102.
    // With 103 cleared, 104 is the new one.
    if (c + 1 < stageNum) return SetLock();
    // The ball shows 1 for stage 101; SetNum has only two digit places.
    SetNum(stageNum - Define::extraStageBase);
    if (nums) {
        nums->transform().SetLocalScale({kExtraNumsScale, kExtraNumsScale, 1});
        nums->SetAnchoredPosition(m_numsPosition - eng::Vec2{0, kExtraNumsDrop});
    }
    Show(extra, true);
    SetInteractable(true);
    if (ball) ball->color = GetColor(std::string(Define::baseStageIds[size_t(num)]));
    Show(newMark, stageNum == c + 1);
}

// Ids starting with anything but A or B, and the empty id, get the Cave colour.
eng::Color TopBallBtn::GetColor(const std::string& playingBaseStageId) {
    char chapter = playingBaseStageId.empty() ? '\0' : playingBaseStageId[0];
    if (chapter == 'A') return Define::topBallColors[size_t(BackGroundType::Street)];
    if (chapter == 'B') return Define::topBallColors[size_t(BackGroundType::Forest)];
    return Define::topBallColors[size_t(BackGroundType::Cave)];
}

// Uses num0 alone for one digit, and num1 and num2 for tens and units: 7 shows on num0, 23 as 2
// and 3. The unused images are hidden because an earlier call may have shown them.
void TopBallBtn::SetNum(int num) {
    Show(nums, true);
    if (num < 10) {
        Show(num0, true);
        Show(num1, false);
        Show(num2, false);
        SetDigit(num0, num);
        return;
    }
    Show(num0, false);
    Show(num1, true);
    Show(num2, true);
    SetDigit(num1, num / 10);
    SetDigit(num2, num % 10);
}

void TopBallBtn::SetLock() {
    Show(nums, false);
    Show(question, true);
    SetInteractable(false);
    if (ball) ball->color = kLockColor;
}

void TopBallBtn::touch_ballBtn() {
    if (ScIndex::instance) ScIndex::instance->touch_stage(stageNum);
}

void TopBallBtn::SetInteractable(bool interactable) {
    if (eng::Button* b = Btn()) b->interactable = interactable;
}

// On a missing image, controller or sprite the image is left as it was; only the missing sprite is
// logged.
void TopBallBtn::SetDigit(eng::Image* image, int digit) {
    if (!image || !ScIndex::instance) return;
    const auto& sprites = ScIndex::instance->stageNumSps;
    if (digit < 0 || size_t(digit) >= sprites.size()) {
        eng::Log::Error("TopBallBtn: ScIndex.stageNumSps has no sprite for the digit ", digit, " (",
                        sprites.size(), " sprites set)");
        return;
    }
    image->sprite = sprites[size_t(digit)];
}

eng::Button* TopBallBtn::Btn() { return GetComponent<eng::Button>(); }
