/*
 * Runs the stage where a ball is thrown to a catcher and weights are dropped into a hole. Prepare
 * ties the two item drops to CatchCatcher and DropFall, and each drop starts a routine that plays
 * out over time. While the ball is dragged, Update keeps its screen position fresh, and the throw
 * starts from there. The touch handlers share two flags with the catch routine, which reads them
 * to decide when, and whether, the catcher crouches again.
 */
#include "ScStageB5.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageB5, [](auto& t) {
    t.Base("ScStageBase")
        .Required("catcher0", &ScStageB5::catcher0)
        .Required("catcher1", &ScStageB5::catcher1)
        .Required("catcherBall", &ScStageB5::catcherBall)
        .Required("ballBakuhatsu", &ScStageB5::ballBakuhatsu)
        .Required("fallWeight", &ScStageB5::fallWeight)
        .Required("falledWeights", &ScStageB5::falledWeights)
        .Field("ballScreenPos", &ScStageB5::ballScreenPos)
        .Field("ballStartPos", &ScStageB5::ballStartPos)
        .Field("ballStartZ", &ScStageB5::ballStartZ)
        .Field("hasGottenCatcherWright", &ScStageB5::hasGottenCatcherWright)
        .Field("isDownCatcherWright", &ScStageB5::isDownCatcherWright)
        .Field("fallCount", &ScStageB5::fallCount)
        .Field("droppedCount", &ScStageB5::droppedCount)
        .Field("hasCleared", &ScStageB5::hasCleared)
        .Handler("TouchDwonCatcherWright", &ScStageB5::TouchDwonCatcherWright)
        .Handler("TouchUpCatcherWright", &ScStageB5::TouchUpCatcherWright);
});

namespace {

// Hints, in the order the scene lists them.
constexpr int kHintHole = 0;
constexpr int kHintBall = 1;
constexpr int kHintThrow = 2;
constexpr int kHintCatcherWeight = 3;
constexpr int kHintCornerWeight = 4;

}  // namespace

// A wrong number of falledWeights is logged and ends the setup before the drop actions are added.
// The number matters because the clear waits for exactly kWeightsToFill landings.
void ScStageB5::Prepare() {
    if (falledWeights.size() != size_t(kWeightsToFill)) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(), ": ScStageB5 needs ",
                        kWeightsToFill, " falledWeights");
        return;
    }
    // Read before a throw moves the ball. The rest place is local because the flight tweens are,
    // but the depth is a world z because the release point is set in world space.
    ballStartPos = catcherBall->transform().localPosition();
    ballStartZ = catcherBall->transform().position().z;
    catcher0->SetActive(true);
    catcher1->SetActive(false);
    catcherBall->SetActive(false);
    ballBakuhatsu->gameObject().SetActive(false);

    item->AddAction(catcher0, ItemType::Ball, [this] { CatchCatcher(); });
    item->AddAction(fallWeight, ItemType::Weight, [this] { DropFall(); });
}

void ScStageB5::Update() { TrackDraggedBall(); }

// Returns without touching ballScreenPos when no ball is being dragged, so the last known place
// outlives the drag and DoCatchCatcher can still use it.
void ScStageB5::TrackDraggedBall() {
    if (!item || !item->isDraging || !item->dragingImg) return;
    ItemObject* carried = item->dragingItemObj();
    if (!carried || carried->itemType != ItemType::Ball) return;
    const eng::Camera* camera = eng::Camera::main();
    const float depth = camera ? -camera->transform().position().z : 0;
    const eng::Vec2 screen = item->dragingImg->LocalToScreen({0, 0});
    ballScreenPos = {screen.x, screen.y, depth};
}

void ScStageB5::TouchItem(ItemObject* itemObj) {
    if (!Interactable() || !itemObj) return;
    const std::string& name = itemObj->gameObject().name();
    if (name == "item_ball") {
        hint->Pass(kHintBall, true);
    } else if (name == "item_catcherWright") {
        hint->Pass(kHintCatcherWeight, true);
        hasGottenCatcherWright = true;
        // The pick-up hides the square under the finger; its release may never arrive.
        isDownCatcherWright = false;
    } else if (name == "item_cornerWright") {
        hint->Pass(kHintCornerWeight, true);
    }
}

void ScStageB5::TouchDwonCatcherWright() {
    if (!Interactable()) return;
    isDownCatcherWright = true;
}

// Always heard: a catch must never wait on a finger the stage no longer listens to.
void ScStageB5::TouchUpCatcherWright() { isDownCatcherWright = false; }

void ScStageB5::CatchCatcher() { StartRoutine(DoCatchCatcher()); }

// The flight takes 0.5 s, then the catch is held for 0.18 + 0.65 = 0.83 s, plus however long a
// finger rests on the weight. If the weight was taken by then, the catcher stays up and the ball
// is not given back; otherwise the ball returns to the items and he crouches again.
eng::Routine ScStageB5::DoCatchCatcher() {
    hint->Pass(kHintThrow, true);
    // The drop is heard before this frame's update: read where the ball was let go.
    TrackDraggedBall();

    // From where the ball was released, in an arc into the mitt.
    catcherBall->SetActive(true);
    eng::Transform& ball = catcherBall->transform();
    eng::Vec2 world{ball.position().x, ball.position().y};
    if (const eng::Camera* camera = eng::Camera::main())
        world = camera->ScreenToWorldPoint({ballScreenPos.x, ballScreenPos.y});
    ball.SetPosition({world.x, world.y, ballStartZ});
    ball.SetLocalScale({72, 72, 72});
    const float y = ball.localPosition().y;
    const float d = kFlightSeconds;
    eng::TweenScale(catcherBall, 33, d, eng::Ease::Linear);
    eng::TweenLocalRotationFull(catcherBall, ball.localRotation() + 180, d, eng::Ease::Linear);
    eng::TweenLocalPositionX(catcherBall, ballStartPos.x, d, eng::Ease::Linear);
    // The peak is the middle of the two heights, plus 100, plus 0.4 of their difference. From y =
    // -200 to 100 that is 120 + 100 - 50 = 170, which is 70 above the mitt.
    const float top = std::abs(ballStartPos.y - y) * 0.4f + 100 + (y + ballStartPos.y) * 0.5f;
    eng::TweenLocalPositionY(catcherBall, top, d / 2, eng::Ease::OutSine);
    co_await eng::Wait(d / 2);

    eng::TweenLocalPositionY(catcherBall, ballStartPos.y, d / 2, eng::Ease::InSine);
    co_await eng::Wait(d / 2);

    // Caught: he rises with it, and the weight he was crouching over shows.
    catcher0->SetActive(false);
    catcher1->SetActive(true);
    ballBakuhatsu->Animate(1, 0.1f, eng::Ease::OutQuad, 0, TweenFlag::All);
    PlaySe("pombo_hit_soft", 1);
    co_await eng::Wait(kBurstSeconds);

    ballBakuhatsu->gameObject().SetActive(false);
    co_await eng::Wait(kHoldSeconds);

    // A finger on the weight keeps him holding the catch.
    co_await eng::WaitUntil([this] { return !isDownCatcherWright; });
    if (hasGottenCatcherWright) co_return;
    if (ItemObject* thrown = catcherBall->GetComponent<ItemObject>())
        item->QuickAddItem(thrown, catcherBall->transform().position(), 0);
    catcherBall->SetActive(false);
    catcher0->SetActive(true);
    catcher1->SetActive(false);
}

void ScStageB5::DropFall() {
    // Each drop takes its own place in the hole at once, however quickly the next follows.
    if (droppedCount >= int(falledWeights.size())) return;
    // The place is claimed before the fall begins: drops at 0 and 0.2 s get places 0 and 1 and
    // land at 0.5 and 0.7 s.
    StartRoutine(DoDropFall(droppedCount++));
}

eng::Routine ScStageB5::DoDropFall(int place) {
    hint->Pass(kHintHole, true);
    falledWeights[size_t(place)]->Animate(1, kFallSeconds, eng::Ease::InQuad, 0, TweenFlag::All);
    co_await eng::Wait(kFallSeconds);

    PlaySe("pombo_hit_soft", 1);
    // Counts landings, not drops, so the clear waits for the third weight to arrive although
    // droppedCount reached 3 half a second earlier.
    ++fallCount;
    if (fallCount == kWeightsToFill && !hasCleared) {
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

eng::Routine ScStageB5::DoClear() {
    co_await ClearAfter(0.5f);
}
