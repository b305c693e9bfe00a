/*
 * Runs a point counter that a vibrating phone can drive much faster than pecking. Breaking the box
 * starts the buzzing loop and reveals the phone; lifting the phone restarts the loop, and dropping
 * it stops it. While it is carried, Update probes what lies under the drag image and turns buzzing
 * time on the button into points. crVibe holds the one running loop, so it is stopped before
 * another is started. Pecks and buzzing both score through ShowNumTx, which leads to the clear
 * check.
 */
#include "ScStageB102.h"

#include <algorithm>
#include <cmath>

#include "CharaBird2.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/sequence.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/ScIndex.h"
#include "game/stage/ScStage.h"
#include "game/stages/cave/WoodenBox.h"

ENG_REGISTER(ScStageB102, [](auto& t) {
    t.Base("PointCounterStage")
        .Required("dropWoodenBox", &ScStageB102::dropWoodenBox)
        .Required("phone", &ScStageB102::phone)
        .Required("phoneSps", &ScStageB102::phoneSps)
        .State("crVibe", &ScStageB102::crVibe)
        .State("isVibing", &ScStageB102::isVibing)
        .State("prevPopTime", &ScStageB102::prevPopTime)
        .State("prevVibeTime", &ScStageB102::prevVibeTime)
        .State("deltaVibeTime", &ScStageB102::deltaVibeTime);
});

namespace {

constexpr float kPop = 0.7f;

}  // namespace

void ScStageB102::Prepare() {
    if (phoneSps.size() != 2) {
        eng::Log::Error(gameObject().scene()->name(), ": ", gameObject().Path(),
                        ": ScStageB102 needs 2 phoneSps (at rest, buzzing)");
    }
    prevPopTime = eng::Time::time();
    SetBtn0Collider(true);
    phone->gameObject().SetActive(false);
    dropWoodenBox->gameObject().SetActive(true);
    PrepareCounter();
    item->dragStartAction = [this](ItemObject* obj) { DragStart(obj); };
    item->dragEndAction = [this](ItemObject* obj) { DragEnd(obj); };
    item->AddAction(&dropWoodenBox->gameObject(), ItemType::Hammer, [this] { StartRoutine(DoDropWoodenBox()); }, {}, true);
}

// Polygon colliders are the tight outline and all other kinds the big area; the comparison enables
// one group and disables the other.
void ScStageB102::SetBtn0Collider(bool isBig) {
    eng::GameObject& button = btn0->gameObject();
    for (eng::Collider2D* collider : button.GetComponents<eng::Collider2D>()) {
        const bool tight = dynamic_cast<eng::PolygonCollider2D*>(collider) != nullptr;
        collider->SetEnabled(tight != isBig);
    }
}

// Input stays off from the blow until the box's break callback turns it on again; the phone
// appears on its own timer of half a second.
eng::Routine ScStageB102::DoDropWoodenBox() {
    stage->off_btn();
    dropWoodenBox->AnimateBreak([this] { BreakedWoodenBox(); });
    co_await eng::Wait(0.5f);
    phone->gameObject().SetActive(true);
}

void ScStageB102::BreakedWoodenBox() {
    // After a clear the buttons must stay off and no new buzzing may start.
    if (hasCleared) return;
    stage->on_btn();
    StopRoutine(crVibe);
    crVibe = StartRoutine(DoVibe());
}

// Never ends by itself, so whoever wants silence must stop crVibe. One round takes 1.4 seconds,
// 0.8 of them buzzing.
eng::Routine ScStageB102::DoVibe() {
    for (;;) {
        StartVibe();
        co_await eng::Wait(kVibeOn);
        StopVibe(false);
        co_await eng::Wait(kVibeOff);
    }
}

// The own flag tells that the phone was the item lifted, the controller's that the drag is still
// going on; either alone is not enough.
bool ScStageB102::IsDraggingPhone() const { return m_draggingPhone && item->isDraging; }

void ScStageB102::ShowPhoneSprite(int index) {
    // A negative index becomes a huge size_t and is rejected too; the box index below relies on
    // the same conversion.
    if (size_t(index) >= phoneSps.size()) return;
    const eng::SpriteRef& sp = phoneSps[size_t(index)];
    // During a drag the player sees the box's drag image, not the phone in the scene, so the
    // sprite must change there.
    if (IsDraggingPhone()) {
        ItemBoxBtn* box = ScIndex::instance && size_t(item->dragBtnIndex) < ScIndex::instance->itemBoxBtns.size()
                              ? ScIndex::instance->itemBoxBtns[size_t(item->dragBtnIndex)]
                              : nullptr;
        if (box) box->ChangeDragImg(sp);
    } else {
        phone->sprite = sp;
    }
}

void ScStageB102::StartVibe() {
    isVibing = true;
    ShowPhoneSprite(1);
}

void ScStageB102::StopVibe(bool forceDraging) {
    isVibing = false;
    // With the phone neither carried nor just dropped, only its picture needs resetting. Otherwise
    // the button colour and the bird may still show the effect of the buzzing and are calmed as
    // well.
    if (!IsDraggingPhone() && !forceDraging) {
        phone->sprite = phoneSps.front();
        return;
    }
    ChangeBtn0Color(true);
    if (IsDraggingPhone()) ShowPhoneSprite(0);
    else phone->sprite = phoneSps.front();
    BirdIdle();
}

void ScStageB102::BirdIdle() {
    if (birdSpine->currentAnimName != "idle") birdSpine->AnimationIdle();
}

void ScStageB102::TouchItem(ItemObject* itemObj) {
    if (!itemObj || &itemObj->gameObject() != &phone->gameObject()) return;
    // In the box the phone lies still; carried out again it buzzes again.
    StopRoutine(crVibe);
    isVibing = false;
    phone->sprite = phoneSps.front();
}

void ScStageB102::DragStart(ItemObject* itemObj) {
    // Any carried item switches the button to its tight outline; the rest of this method concerns
    // the phone alone.
    SetBtn0Collider(false);
    m_draggingPhone = itemObj && &itemObj->gameObject() == &phone->gameObject();
    if (!m_draggingPhone) return;
    // The count starts afresh: no time from before this drag is counted.
    prevVibeTime = eng::Time::time();
    deltaVibeTime = 0;
    StopRoutine(crVibe);
    crVibe = StartRoutine(DoVibe());
}

void ScStageB102::DragEnd(ItemObject*) {
    SetBtn0Collider(true);
    if (!m_draggingPhone) return;
    // Cleared before StopVibe, so that the resting sprite goes to the phone in the scene and not
    // to the drag image. The true argument still makes it calm the button and the bird.
    m_draggingPhone = false;
    StopRoutine(crVibe);
    StopVibe(true);
}

void ScStageB102::Update() {
    // A drag the clear cut short is over for the controller; nothing buzzes after it.
    if (!Interactable() || !IsDraggingPhone()) return;
    ProbeButton();
}

void ScStageB102::ProbeButton() {
    const float now = eng::Time::time();
    if (now - prevVibeTime < kProbeInterval) return;
    // The time is taken before the hit test, so an interval spent off the button or between buzzes
    // is dropped and not credited at the next hit.
    deltaVibeTime = now - prevVibeTime;
    prevVibeTime = now;

    eng::Camera* camera = eng::Camera::main();
    if (!camera || !item->dragingImg) return;
    const eng::Camera::Ray ray = camera->ScreenPointToRay(item->dragingImg->LocalToScreen({0, 0}));
    // The orthographic camera's ray has no sideways part: the cast tests the point.
    const eng::RaycastHit2D hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, 10);
    if (!hit) {
        ChangeBtn0Color(true);
        BirdIdle();
        return;
    }
    // Resting on the button between buzzes scores nothing and leaves colour and bird as they are;
    // StopVibe has already calmed them.
    if (&hit.collider->gameObject() != &btn0->gameObject() || !isVibing) return;
    // Flips the tint at each scoring probe, which makes the button flicker while it is buzzed.
    ChangeBtn0Color(btn0->color.r != 1);
    if (birdSpine->currentAnimName != "repeatedly") birdSpine->AnimationRepeatedly();
    // Last: the point that reaches the goal starts the clear, which ends this drag and calms
    // the bird; nothing here may undo that.
    ShowNumTx(int(std::nearbyint(deltaVibeTime * kPointsPerSecond)));
}

void ScStageB102::ChangePoint(int addPointN) {
    // Capped at the goal: with 2990 of 3000 points, a probe after 0.04 seconds is worth 24 but
    // stops the count at 3000.
    point = std::min(point + float(addPointN), denominator);
    ShowPoint();
    ChangeBar(0.2f);
    JudgeClear();
}

void ScStageB102::ShowNumTx(int addPointN) {
    ChangePoint(addPointN);
    const float now = eng::Time::time();
    // Points count on each call, but pictures are spaced out. With seven of them one starts at
    // most every 0.1 seconds, so an entry comes round again only after its 0.7 second flight.
    if (now - prevPopTime < kPop / float(numTxes.size())) return;
    prevPopTime = now;

    StageB10NumText& num = numTxes[size_t(currentNumTxCount)];
    eng::GameObject* shown = num.numObj;
    // A flight still running would go on moving the picture after the reset below.
    num.sequence.Kill();
    shown->SetActive(true);
    shown->transform().SetLocalPosition({0, 0, 0});
    shown->transform().SetLocalScale({numTxFirstScale * 0.5f, numTxFirstScale * 0.5f, 1});
    eng::Sequence flight = eng::CreateSequence();
    flight.Append(eng::TweenScale(shown, numTxFirstScale, kPop, eng::Ease::OutQuint))
        .Join(eng::TweenLocalPositionX(shown, num.pos.x, kPop, eng::Ease::OutCubic))
        .Join(eng::TweenLocalPositionY(shown, num.pos.y, kPop, eng::Ease::OutQuad));
    if (auto* picture = shown->GetComponentInChildren<eng::SpriteRenderer>()) {
        // The previous flight faded the picture out, so its alpha must be restored.
        picture->color = eng::Color::White();
        flight.Join(eng::TweenAlpha(picture, 0, kPop, eng::Ease::InQuint));
    }
    flight.SetLink(shown);
    num.sequence = flight;
    currentNumTxCount = (currentNumTxCount + 1) % int(numTxes.size());
}
