/*
 * Runs a chain in which the end of one step starts the next: watering grows a plant, the grown
 * plant calls a gymnast over, touches push him up it, and at the top the plant bends into a
 * bridge. Plant plays the animations and hands control back through completion callbacks. Between
 * touches Update lets the gymnast slide down, while isRising, hasRisedTop and isBending decide
 * whether the slide, a tween or LateUpdate moves him. Only one of these may drive gymnastBox at a
 * time.
 */
#include "ScStageA8.h"

#include <algorithm>

#include "CharaGymnast3.h"
#include "WateringPot.h"
#include "engine/anim/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemBoxBtn.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(Plant, [](auto& t) { t.Handler("AnimationIdle", &Plant::AnimationIdle); });

ENG_REGISTER(ScStageA8, [](auto& t) {
    t.Base("ScStageBase")
        .Required("plant", &ScStageA8::plant)
        .Required("gymnast", &ScStageA8::gymnast)
        .Required("gymnastBox", &ScStageA8::gymnastBox)
        .Required("treeArea", &ScStageA8::treeArea)
        .Required("plantPoint", &ScStageA8::plantPoint)
        .Required("itemPot", &ScStageA8::itemPot)
        .State("gymnastMaxY", &ScStageA8::gymnastMaxY)
        .State("gymnastMinY", &ScStageA8::gymnastMinY)
        .State("isReadyGymnast", &ScStageA8::isReadyGymnast)
        .State("isRising", &ScStageA8::isRising)
        .State("hasRisedTop", &ScStageA8::hasRisedTop)
        .State("isBending", &ScStageA8::isBending)
        .State("hasGrown", &ScStageA8::hasGrown)
        .State("crRise", &ScStageA8::crRise)
        .Handler("TouchTree", &ScStageA8::TouchTree);
});

// ---- the plant ----

void Plant::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("Plant on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

eng::AnimationState* Plant::State() const { return m_anim && anim ? anim->state() : nullptr; }

void Plant::Start() {
    eng::AnimationState* state = State();
    if (!state) return;
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) {
        const float now = eng::Time::time();
        if (now - prev_eventTime < kEventGap) return;
        prev_eventTime = now;
        if (e.stringValue == "sip") SoundSe::Play("supo", 1);
    });
}

void Plant::OnDestroy() {
    m_listeners.Release(State());
}

void Plant::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void Plant::AnimationGrow(std::function<void()> action) {
    SoundSe::Play("up_imomushi", 1);
    Play("grow", std::move(action));
}

void Plant::AnimationBend(std::function<void()> action) { Play("bend", std::move(action)); }

// The callback waits for the end of the animation it was given with, not of any other.
void Plant::Play(const char* name, std::function<void()> action) {
    if (!anim) return;
    m_completedAction = std::move(action);
    // Only the pointer is kept, so the name must outlive the animation; the callers here pass
    // string literals.
    m_waitingFor = name;
    anim->SetAnimation(0, name, false);
    eng::AnimationState* state = State();
    // A subscription still in place is reused. It reads the name and action when it fires, so a
    // newer Play replaces the older one, whose action is then never called.
    if (!state || m_listeners.complete) return;
    m_listeners.complete = state->onComplete.Add([this](eng::TrackEntry& entry) {
        if (!m_waitingFor || entry.animationName() != m_waitingFor) return;
        if (eng::AnimationState* s = State(); s && m_listeners.complete) s->onComplete.Remove(m_listeners.complete);
        m_listeners.complete = 0;
        m_waitingFor = nullptr;
        // The action is moved out after the id and name are cleared, so one that calls Play again
        // can store its successor without overwriting itself.
        if (auto done = std::move(m_completedAction)) done();
    });
}

// Gives the top bone's place in the space of the plant's parent, with z holding a tilt in degrees
// and not a depth. A bone pointing straight up has a rotation of 90, which becomes 0; at 60 under
// an unturned parent the tilt is -30. Without the bone or a parent the result is all zeros.
// Callers use it as a local position for gymnastBox, so both objects need the same parent space.
eng::Vec3 Plant::GetTopPos() const {
    const eng::Bone* bone = anim && anim->skeleton() ? anim->skeleton()->FindBone(kTopBone) : nullptr;
    const eng::Transform* parent = transform().parent();
    if (!bone || !parent) return {};
    const eng::Vec2 world = bone->worldPosition();
    const eng::Vec2 local = parent->InverseTransformPoint(world);
    return {local.x, local.y, bone->worldRotation() - parent->rotation() - 90};
}

// ---- the stage ----

void ScStageA8::Prepare() {
    treeArea->SetActive(false);
    // The bridge stays off until DoClear, when the plant has finished bending.
    if (auto* bridge = plant->GetComponent<eng::Collider2D>()) bridge->SetEnabled(false);
    else eng::Log::Error(gameObject().scene()->name(), ": ", plant->gameObject().Path(), ": the plant has no bridge collider");
    item->dragEndAction = [this](ItemObject* itemObj) { DragEnd(itemObj); };
    item->touchAction = [](ItemObject*) {};
    plant->AnimationIdle();
    gymnast->AnimationIdle();
}

void ScStageA8::Update() {
    WaterUnderSpout();
    // He slips back only between pushes. During a rise the tween owns his height, and after the
    // top he must stay there.
    if (isReadyGymnast && !isRising && !hasRisedTop) {
        eng::Vec3 p = gymnastBox->transform().localPosition();
        if (p.y > gymnastMinY) {
            // The clamp makes a long frame stop exactly at the foot and not below it.
            p.y = std::max(gymnastMinY, p.y - kSlideSpeed * eng::Time::deltaTime());
            gymnastBox->transform().SetLocalPosition(p);
        }
    }
}

// Watering happens while the pot is carried: whatever lies under the stream is watered.
void ScStageA8::WaterUnderSpout() {
    if (hasGrown) return;
    for (eng::Collider2D* hit : CollidersUnderSpout(*item, *itemPot)) {
        if (&hit->gameObject() != plantPoint) continue;
        GrowTree();
        return;
    }
}

void ScStageA8::GrowTree() {
    // Set before anything else, so the check in the next Update cannot start the growth a second
    // time.
    hasGrown = true;
    plantPoint->SetActive(false);
    hint->Pass(0, true);
    plant->AnimationGrow([this] { Jump(); });
}

void ScStageA8::DragEnd(ItemObject* itemObj) {
    // A pot let go before the plant has grown is kept, so the player can try again.
    if (!itemObj || itemObj->itemType != ItemType::Pot || !hasGrown) return;
    // The pot is used up once it has watered the plant, wherever it is let go.
    const int slot = item->dragBtnIndex;
    item->RemoveItem(slot);
    if (ScIndex::instance && slot >= 0 && slot < int(ScIndex::instance->itemBoxBtns.size()))
        if (ItemBoxBtn* btn = ScIndex::instance->itemBoxBtns[size_t(slot)]) btn->HideItem();
}

void ScStageA8::Jump() {
    gymnastMinY = kMinY;
    // Jump runs when the growth has ended, so the bone is read at its full height, which becomes
    // the upper limit of the climb.
    const eng::Vec3 top = plant->GetTopPos();
    gymnastMaxY = top.y;
    const float depth = gymnastBox->transform().localPosition().z;
    // The hop ("jump", 0.7 s) outlasts the carry (0.5 s): he is at the foot before he is ready.
    gymnastTween = eng::TweenLocalPosition(gymnastBox, {top.x, kMinY, depth}, 0.5f, eng::Ease::Linear);
    gymnast->AnimationJump([this] {
        isReadyGymnast = true;
        treeArea->SetActive(true);
    });
}

void ScStageA8::TouchTree() {
    if (!Interactable() || !isReadyGymnast || hasRisedTop) return;
    // A touch during a rise starts a new one from the current height. The old routine has to stop,
    // or it would clear isRising halfway through the new push and let the slide pull against the
    // tween.
    StopRoutine(crRise);
    crRise = StartRoutine(DoRise());
}

eng::Routine ScStageA8::DoRise() {
    isRising = true;
    gymnast->AnimationRise();
    gymnastTween.Kill();
    float target = gymnastBox->transform().localPosition().y + kRiseStep;
    // The last push is cut to fit. If the top were at 5 and a step were 2, a push from 3.5 would
    // aim for 5.5, stop at 5 and set hasRisedTop.
    if (target >= gymnastMaxY) {
        target = gymnastMaxY;
        hasRisedTop = true;
    }
    gymnastTween = eng::TweenLocalPositionY(gymnastBox, target, kRiseTime, eng::Ease::OutSine);
    co_await eng::Wait(kRiseTime);
    // Below the top, clearing isRising hands him back to the slide. At the top it stays set, and
    // hasRisedTop refuses further touches.
    if (!hasRisedTop) {
        isRising = false;
        co_return;
    }
    stage->off_btn();
    eng::Events::Emit("stage A8 top");
    // Set before the bend starts, so LateUpdate carries him along from its first frame.
    isBending = true;
    plant->AnimationBend([this] {
        gymnast->AnimationSurprise(1);
        PlaySe("pombo_hit_soft", 0.6f);
        StartRoutine(DoClear());
    });
}

void ScStageA8::LateUpdate() {
    if (!isBending) return;
    const eng::Vec3 top = plant->GetTopPos();
    // His own depth is kept, because top.z is an angle and is used only for the rotation.
    const float depth = gymnastBox->transform().localPosition().z;
    gymnastBox->transform().SetLocalPosition({top.x, top.y, depth});
    gymnastBox->transform().SetLocalRotation(top.z);
}

eng::Routine ScStageA8::DoClear() {
    // isBending is still set during this frame, so LateUpdate can place him once more on the
    // finished bend before he is released.
    co_await eng::NextFrame();
    isBending = false;
    if (auto* bridge = plant->GetComponent<eng::Collider2D>()) bridge->SetEnabled(true);
    co_await eng::Wait(0.5);
    stage->SetStageClear({}, 1.5f);
}
