/*
 * Runs the stage where punches on a block bring out a question mark and then a log, and two filled
 * holes clear the way. A touch on the karate man leads through his jump callback to JumpBlock,
 * which starts the block's bounce and the bird's reaction side by side. The two routines meet the
 * item handlers through flags: taking the mark stops the bird from showing it, and placing it on
 * the block arms the next finished bounce.
 */
#include "ScStageB6.h"

#include "CharaKarate3.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/physics2d.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageB6, [](auto& t) {
    t.Base("ScStageBase")
        .Required("karate", &ScStageB6::karate)
        .Required("block1", &ScStageB6::block1)
        .Required("bird", &ScStageB6::bird)
        .Required("hatena", &ScStageB6::hatena)
        .Required("holes", &ScStageB6::holes)
        .Required("holeMarutas", &ScStageB6::holeMarutas)
        .Required("blockHatena", &ScStageB6::blockHatena)
        .Required("blockMaruta", &ScStageB6::blockMaruta)
        .Field("hasSetHatena", &ScStageB6::hasSetHatena)
        .Field("hasGottenHatena", &ScStageB6::hasGottenHatena)
        .Field("holeDropCount", &ScStageB6::holeDropCount)
        .Field("isMarutaOut", &ScStageB6::isMarutaOut)
        .Field("hasCleared", &ScStageB6::hasCleared)
        .Handler("TouchKarate", &ScStageB6::TouchKarate);
});

namespace {

// The hints, in the order the scene lists them.
constexpr int kHintHole = 0;
constexpr int kHintKarate = 1;
constexpr int kHintHatena = 2;
constexpr int kHintBlock = 3;

}  // namespace

void ScStageB6::Prepare() {
    // Two holes, each with its log: the drops address them by number.
    if (holes.size() != 2 || holeMarutas.size() != 2) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageB6 needs 2 holes and 2 holeMarutas");
        return;
    }
    for (eng::GameObject* log : holeMarutas) log->SetActive(false);
    blockMaruta->gameObject().SetActive(false);
    blockHatena->SetActive(false);
    hatena->SetActive(false);
    // The bird's reaction ends back in its start pose, where it has to stay visible.
    bird->autoInactiveOnComplete = false;
    block1->autoInactiveOnComplete = false;
    // The grown log is taken only once it is all the way out.
    EnableTouch(&blockMaruta->gameObject(), false);

    item->AddAction(&block1->gameObject(), ItemType::Mark, [this] { DropHatena(); }, {}, true);
    item->AddAction(holes[0], ItemType::Board, [this] { DropBoard(0); }, {}, true);
    item->AddAction(holes[1], ItemType::Board, [this] { DropBoard(1); }, {}, true);
}

void ScStageB6::EnableTouch(eng::GameObject* object, bool enabled) {
    eng::Physics2D::SetCollidersEnabled(object, enabled);
}

void ScStageB6::TouchKarate() {
    // Even a touch the stage does not take tells the menu the player found him.
    hint->Pass(kHintKarate, true);
    if (!Interactable()) return;
    karate->AnimateJump([this] { JumpBlock(); });
}

// Both routines are restarted, not stacked. Without the stop, a punch at 0 s would hide the mark
// at about 2.13 s, although a second punch at 1 s had shown it anew at 1.13 s and owes it two full
// seconds.
void ScStageB6::JumpBlock() {
    StopRoutine(crJumpBlock);
    crJumpBlock = StartRoutine(DoJumpBlock());
    StopRoutine(crBirdReaction);
    crBirdReaction = StartRoutine(DoBirdReaction());
}

eng::Routine ScStageB6::DoJumpBlock() {
    eng::GameObject* block = &block1->gameObject();
    PlaySe("pombo_hit_soft", 0.6f);
    // A punch during the bounce starts it again from wherever the block is.
    m_blockTween.Kill();
    m_blockTween = eng::TweenLocalPositionY(block, block1->GetPositionLeap(1).y, kBounce, eng::Ease::OutQuad);
    co_await eng::Wait(kBounce);
    m_blockTween = eng::TweenLocalPositionY(block, block1->GetPositionLeap(0).y, kBounce, eng::Ease::OutQuad);
    co_await eng::Wait(kBounce);
    // Checked only after the full 0.26 s bounce. A punch that cuts the bounce short leaves the
    // flag set, so the log is delayed, not lost. Clearing it first makes one mark yield one log.
    if (hasSetHatena) {
        hasSetHatena = false;
        m_hatenaTween.Kill();
        m_hatenaTween = eng::TweenScale(blockHatena, 0, 0.3f, eng::Ease::InBack);
        PlaySe("fungus", 1);
        blockMaruta->Animate(1, kLogGrow, eng::Ease::OutSine, 0, TweenFlag::All);
        // Its own routine: a punch while the log grows must not keep it from being taken.
        m_marutaOut = StartRoutine(DoMarutaOut());
    }
}

// The two waits add up to kLogGrow: the mark is hidden at 0.3 s, when its shrinking ends, and the
// log accepts touches at 0.8 s, when it is fully out.
eng::Routine ScStageB6::DoMarutaOut() {
    co_await eng::Wait(0.3f);
    blockHatena->SetActive(false);
    co_await eng::Wait(kLogGrow - 0.3f);
    isMarutaOut = true;
    EnableTouch(&blockMaruta->gameObject(), true);
}

// Snaps the bird to rest, startles it, and shows the mark 0.13 s after the start. Once the mark
// has been taken, only the bird's movement remains.
eng::Routine ScStageB6::DoBirdReaction() {
    hatena->SetActive(false);
    bird->Animate(0, 0, eng::Ease::Linear);
    co_await eng::Wait(0.03f);
    bird->Animate(1, 0.06f, eng::Ease::InOutSine);
    co_await eng::Wait(0.1f);
    if (!hasGottenHatena) {
        hatena->SetActive(true);
        hatena->transform().SetLocalScale({0.4f, 0.4f, 1});
        eng::TweenScale(hatena, 1, 0.15f, eng::Ease::OutBack);
    }
    bird->Animate(0, 0.2f, eng::Ease::InOutSine);
    co_await eng::Wait(kHatenaShown);
    hatena->SetActive(false);
}

void ScStageB6::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Mark) return;
    hint->Pass(kHintHatena, true);
    hasGottenHatena = true;
}

void ScStageB6::DropHatena() {
    hint->Pass(kHintBlock, true);
    hasSetHatena = true;
    blockHatena->SetActive(true);
}

// The count does not record which hole was filled, so it relies on each hole taking one board; the
// filled hole is switched off here. The order is free: hole 1 makes the count 1, then hole 0 makes
// it 2 and starts the clear.
void ScStageB6::DropBoard(int holeN) {
    if (holeN < 0 || holeN >= int(holes.size())) return;
    hint->Pass(kHintHole, true);
    holes[size_t(holeN)]->SetActive(false);
    holeMarutas[size_t(holeN)]->SetActive(true);
    if (++holeDropCount == 2 && !hasCleared) {
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

eng::Routine ScStageB6::DoClear() {
    co_await ClearAfter(0.5f);
}
