/*
 * Turns the carried camera into a viewfinder: while it is dragged, Update slides the room and
 * notes whether the view is the right one, and letting go takes the picture. The picture clears
 * the stage only if the last Update found the right view and the jacket has been touched. rightPos
 * is read from the room's tween in Prepare, so the pose judged during the drag and the pose
 * DoClear glides to are the same.
 */
#include "ScStageC9.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(ScStageC9, [](auto& t) {
    t.Base("ScStageBase")
        .Required("roomLarge", &ScStageC9::roomLarge)
        .Required("jacketLarge", &ScStageC9::jacketLarge)
        .Required("phFlash", &ScStageC9::phFlash)
        .Required("phFrame", &ScStageC9::phFrame)
        .Required("photoFloor", &ScStageC9::photoFloor)
        .Field("framingWorldMin", &ScStageC9::framingWorldMin)
        .Field("framingWorldSize", &ScStageC9::framingWorldSize)
        .Field("framingLocalFrom", &ScStageC9::framingLocalFrom)
        .Field("framingLocalTo", &ScStageC9::framingLocalTo)
        .Field("rightPosTolerance", &ScStageC9::rightPosTolerance)
        .State("hasTouchedJacket", &ScStageC9::hasTouchedJacket)
        .State("isRightPos", &ScStageC9::isRightPos)
        .State("hasCleared", &ScStageC9::hasCleared)
        .State("rightPos", &ScStageC9::rightPos);
});

namespace {

constexpr int kHintJacket = 0;
constexpr int kHintShutter = 1;

void SetAlpha(eng::SpriteRenderer* sprite, float alpha) {
    eng::Color c = sprite->color;
    c.a = alpha;
    sprite->color = c;
}

}  // namespace

TweenAssistance* ScStageC9::RoomTween() const { return roomLarge->GetComponent<TweenAssistance>(); }

void ScStageC9::Prepare() {
    jacketLarge->SetActive(true);
    if (TweenAssistance* tween = RoomTween()) rightPos = {tween->endPosition.x, tween->endPosition.y};
    else eng::Log::Error(gameObject().scene()->name(), ": ", roomLarge->Path(), ": the room needs a TweenAssistance");
    phFlash->gameObject().SetActive(true);
    // Active but fully transparent, so a picture only has to raise the alpha.
    phFlash->color = {1, 1, 1, 0};
    // Off until the right picture is taken; DoClear switches it on 0.6 s in, before the clear.
    if (auto* floor = photoFloor->GetComponent<eng::Collider2D>()) floor->SetEnabled(false);
    item->dragEndAction = [this](ItemObject* itemObj) { DragEnd(itemObj); };
    Timeline_1();
}

void ScStageC9::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->gameObject().name() != "item_jacket") return;
    hint->Pass(kHintJacket, true);
    hasTouchedJacket = true;
    jacketLarge->SetActive(false);
}

// The viewfinder: the room follows the carried camera while the stage takes input.
void ScStageC9::Update() {
    if (!item || !Interactable() || !item->isDraging || !item->dragingImg) return;
    ItemObject* carried = item->dragingItemObj();
    if (!carried || carried->itemType != ItemType::Mark) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 p = camera->ScreenToWorldPoint(item->dragingImg->ScreenCenter());
    const eng::Vec3 at = roomLarge->transform().localPosition();
    // Maps the carried camera's place in a world rectangle to the room's place between two local
    // points: at framingWorldMin the room sits at framingLocalFrom, one framingWorldSize further
    // at framingLocalTo, and halfway at their middle. Both sizes are divisors and must not be 0.
    const eng::Vec2 framed{
        eng::Lerp(framingLocalFrom.x, framingLocalTo.x, (p.x - framingWorldMin.x) / framingWorldSize.x),
        eng::Lerp(framingLocalFrom.y, framingLocalTo.y, (p.y - framingWorldMin.y) / framingWorldSize.y)};
    roomLarge->transform().SetLocalPosition({framed.x, framed.y, at.z});
    // The last value outlives the drag, and DragEnd judges the picture by it.
    isRightPos = eng::Vec2::Distance(framed, rightPos) < rightPosTolerance;
}

void ScStageC9::DragEnd(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Mark) return;
    // A carry the stage cut short (the clear, the menu) takes no picture.
    if (!Interactable() || hasCleared) return;
    // Any picture passes the hint and flashes, right or not; a wrong one leaves the stage open for
    // another try.
    hint->Pass(kHintShutter, true);
    PlaySe("camera_shutter", 1);
    phFlash->color = {1, 1, 1, 1};
    eng::TweenFloat([this] { return phFlash->color.a; }, [this](float a) { SetAlpha(phFlash, a); }, 0, 0.8f,
                    eng::Ease::Linear);
    if (hasTouchedJacket && isRightPos) {
        hasCleared = true;
        StartRoutine(DoClear());
    }
}

eng::Routine ScStageC9::DoClear() {
    stage->off_btn();
    if (TweenAssistance* tween = RoomTween()) tween->AnimatePosition(1, 0.2f, eng::Ease::InOutQuart);
    co_await eng::Wait(0.6);
    // The picture is the way now.
    if (auto* floor = photoFloor->GetComponent<eng::Collider2D>()) floor->SetEnabled(true);
    // The fade takes as long as the wait after it, so the frame is gone when the clear comes,
    // about 1 s after the picture.
    eng::TweenFloat([this] { return phFrame->color.a; }, [this](float a) { SetAlpha(phFrame, a); }, 0, 0.4f,
                    eng::Ease::Linear);
    co_await eng::Wait(0.4);
    stage->SetStageClear({}, 0);
}
