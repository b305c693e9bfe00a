/*
 * Connects a dragged towel to the gymnast and turns her answers into the stage's outcome. Update
 * feeds her the towel's position, and she reports back through the three callbacks set in Prepare:
 * head caught, hero hit, and cleared. isMisstake and hasCleared make the two endings exclude each
 * other. The towel itself cannot be picked up until the washer routine has finished.
 */
#include "ScStageC4.h"

#include "CharaGymnast5.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStage.h"

using Varnel::TweenAssistance::TweenAssistance;
using Varnel::TweenAssistance::TweenFlag;

ENG_REGISTER(ScStageC4, [](auto& t) {
    t.Base("ScStageBase")
        .Required("washer", &ScStageC4::washer)
        .Required("itemTowel", &ScStageC4::itemTowel)
        .Required("coverBox", &ScStageC4::coverBox)
        .Required("gymnast", &ScStageC4::gymnast)
        .Required("octpus", &ScStageC4::octpus)
        .Required("areas", &ScStageC4::areas)
        .Required("toriggerArea", &ScStageC4::toriggerArea)
        .Required("gymnastArea", &ScStageC4::gymnastArea)
        .State("isMisstake", &ScStageC4::isMisstake)
        .State("isShowingOctpus", &ScStageC4::isShowingOctpus)
        .State("hasHitGymnast", &ScStageC4::hasHitGymnast)
        .State("hasCleared", &ScStageC4::hasCleared)
        .Handler("TouchWasher", &ScStageC4::TouchWasher)
        .Handler("TouchPot", &ScStageC4::TouchPot)
        .Handler("Timeline_1", &ScStageC4::Timeline_1);
});

namespace {

constexpr int kHintTowel = 0;
constexpr int kHintJar = 1;
constexpr int kHintHead = 2;

// A null object or one without a collider is passed over silently.
void SetCollider(eng::GameObject* object, bool enabled) {
    if (auto* c = object ? object->GetComponent<eng::Collider2D>() : nullptr) c->SetEnabled(enabled);
}

}  // namespace

void ScStageC4::Prepare() {
    // Stays off until DoTouchWasher has turned the cover, so the towel cannot be touched through a
    // closed washer.
    SetCollider(&itemTowel->gameObject(), false);
    areas->SetActive(false);
    gymnastArea->SetActive(false);
    toriggerArea->SetActive(true);
    item->dragStartAction = [this](ItemObject* o) { DragStart(o); };
    item->dragEndAction = [this](ItemObject* o) { DragEnd(o); };
    gymnast->catchedHeadAction = [this] { OnCatchedHead(); };
    // This and clearedAction test both flags, so whichever ending sets its flag first shuts out
    // the other and any repeat of itself.
    gymnast->hitPomboAction = [this] {
        if (!isMisstake && !hasCleared) StartRoutine(DoHitPomboMistake());
    };
    gymnast->clearedAction = [this] {
        if (!isMisstake && !hasCleared) {
            hasCleared = true;
            StartRoutine(DoClear());
        }
    };
    Timeline_1();
}

// Her rest place is taken once the stage has slid in.
void ScStageC4::PomboShowed() { gymnast->Init(); }

void ScStageC4::TouchWasher() {
    if (!Interactable() || m_washerOpened) return;
    // Set at the touch rather than at the end of the routine, so a second touch during the
    // animation does not start it again.
    m_washerOpened = true;
    StartRoutine(DoTouchWasher());
}

eng::Routine ScStageC4::DoTouchWasher() {
    SetCollider(washer, false);
    PlaySe("unlock", 1);
    // The cover turns like a door: narrowed to nothing, then widened mirrored to -1. Each wait
    // matches its tween's 0.2 seconds, so the second half starts from the edge-on cover and the
    // towel is freed after 0.4 seconds in all.
    eng::TweenScaleX(coverBox, 0, 0.2f, eng::Ease::InQuad);
    co_await eng::Wait(0.2);
    eng::TweenScaleX(coverBox, -1, 0.2f, eng::Ease::OutQuad);
    co_await eng::Wait(0.2);
    SetCollider(&itemTowel->gameObject(), true);
}

void ScStageC4::TouchPot() {
    if (!Interactable()) return;
    PlaySe("brush", 1);
    // The flag changes at the touch, not when the animation ends, so a touch in mid-animation
    // already asks for the opposite move.
    if (isShowingOctpus) {
        isShowingOctpus = false;
        octpus->Animate(0, 0.25f, eng::Ease::InOutQuad, 0, TweenFlag::All);
    } else {
        isShowingOctpus = true;
        hint->Pass(kHintJar, true);
        octpus->ForceActive();
        octpus->Animate(1, 0.4f, eng::Ease::InOutQuad);
    }
}

void ScStageC4::TouchItem(ItemObject* itemObj) {
    if (itemObj && itemObj->itemType == ItemType::Towel) hint->Pass(kHintTowel, true);
}

void ScStageC4::DragStart(ItemObject* itemObj) {
    if (itemObj && itemObj->itemType == ItemType::Towel && Interactable()) areas->SetActive(true);
}

// A carry the stage cut short ends here too, so the head never stays held at a frozen point.
void ScStageC4::DragEnd(ItemObject* itemObj) {
    areas->SetActive(false);
    // After a mistake the release is withheld, so letting go of the towel no longer acts on the
    // head that struck the hero.
    if (itemObj && itemObj->itemType == ItemType::Towel && !isMisstake) gymnast->ReleaseHead();
}

void ScStageC4::OnCatchedHead() { hint->Pass(kHintHead, true); }

void ScStageC4::Update() {
    if (!item || !item->isDraging || !item->dragingImg || !Interactable()) return;
    ItemObject* carried = item->dragingItemObj();
    if (!carried || carried->itemType != ItemType::Towel) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 s = item->dragingImg->ScreenCenter();
    // She gets the same point twice, in screen and in world coordinates. This is the stage's only
    // feed of the towel's position, so every early return above leaves her without an update for
    // that frame.
    gymnast->GymnastUpdate(s, camera->ScreenToWorldPoint(s));
}

eng::Routine ScStageC4::DoHitPomboMistake() {
    // Raised before the wait, so the callbacks and DragEnd already see the mistake during the half
    // second before it is shown.
    isMisstake = true;
    stage->off_btn();
    PlaySe("pombo_hit_soft", 0.6f);
    // Pushes the hero back to the left; without a hero or a rigidbody only the push is skipped.
    if (auto* body = stage->pombo ? stage->pombo->GetComponent<eng::Rigidbody2D>() : nullptr) body->AddForce({-70, 0});
    co_await eng::Wait(0.5);
    ShowMistake();
}

eng::Routine ScStageC4::DoClear() {
    stage->off_btn();
    areas->SetActive(false);
    // The two areas change places: gymnastArea is switched on only here, so CollisionEnterPombo
    // can answer to it only once the stage is cleared.
    toriggerArea->SetActive(false);
    gymnastArea->SetActive(true);
    // The octopus jumps to 1.2 at once and is given a frame at that size before it bounces back to
    // 1. The clear is requested 0.2 seconds into the 0.3 second bounce, so the two overlap.
    octpus->AnimateScale(1.2f, 0);
    co_await eng::NextFrame();
    octpus->AnimateScale(1, 0.3f, eng::Ease::OutBounce);
    co_await eng::Wait(0.2);
    stage->SetStageClear({}, 0);
}

void ScStageC4::CollisionEnterPombo(eng::GameObject* collisionObj) {
    // Only the first contact counts, and the area is matched by object name, so the scene object
    // must keep that name.
    if (hasHitGymnast || !collisionObj || collisionObj->name() != "gymnastArea") return;
    hasHitGymnast = true;
    PlaySe("pombo_hit_soft", 0.6f);
    gymnast->AnimationHit();
}
