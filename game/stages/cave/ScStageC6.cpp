/*
 * Runs a cave puzzle as a chain in which each step unlocks the next. Breaking the box shows the
 * clippers and the dish, touching the clippers turns on the dish's colliders, shearing the right
 * tuft turns on the strawberry's, and dropping the strawberry on the dish starts the meal. The
 * stage hands its clear routine to the alpaca as a callback, which the end of the eat animation
 * calls, so the stage does not time the meal itself. Prepare has to set the hidden and untouchable
 * starting states that these steps later undo.
 */
#include "ScStageC6.h"

#include "WoodenBox.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/rect_transform.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

// playingAnimName has no field behind it: the lambda asks for the animation on track 0 at each
// read and gives an empty string while anim is null.
ENG_REGISTER(CharaAlpaca, [](auto& t) {
    t.Required("woolBoxes", &CharaAlpaca::woolBoxes)
        .Required("strawberry", &CharaAlpaca::strawberry)
        .Required("topWools", &CharaAlpaca::topWools)
        .State("anim", &CharaAlpaca::anim)
        .State("completedAction", &CharaAlpaca::completedAction)
        .State("prev_eventTime", &CharaAlpaca::prev_eventTime)
        .State("woolBoxZ", &CharaAlpaca::woolBoxZ)
        .State("alpacaSc", &CharaAlpaca::alpacaSc)
        .State("playingAnimName", [](CharaAlpaca& a) { return a.anim ? a.anim->CurrentAnimationName(0) : std::string(); })
        .Handler("AnimationIdle", &CharaAlpaca::AnimationIdle)
        .Handler("DisableCollider", &CharaAlpaca::DisableCollider);
});

ENG_REGISTER(ScStageC6, [](auto& t) {
    t.Base("ScStageBase")
        .Required("dropWoodenBox", &ScStageC6::dropWoodenBox)
        .Required("dishBox", &ScStageC6::dishBox)
        .Required("strawberryOnDish", &ScStageC6::strawberryOnDish)
        .Required("dropDish", &ScStageC6::dropDish)
        .Required("itemClipper", &ScStageC6::itemClipper)
        .Required("alpaca", &ScStageC6::alpaca)
        .Required("alpacaBox", &ScStageC6::alpacaBox)
        .Required("woolParticle", &ScStageC6::woolParticle)
        .Required("itemStrawberry", &ScStageC6::itemStrawberry)
        .Field("cutOffset", &ScStageC6::cutOffset)
        .Field("woolBurstCount", &ScStageC6::woolBurstCount)
        .State("hasDropedStrawberry", &ScStageC6::hasDropedStrawberry)
        .State("hasCleared", &ScStageC6::hasCleared)
        .State("shearedCount", &ScStageC6::shearedCount)
        .Handler("TouchDebug0", &ScStageC6::TouchDebug0);
});

namespace {

constexpr int kHintBox = 0;
constexpr int kHintShear = 1;
constexpr const char* kTuftTag = "ThingA";
constexpr const char* kStrawberryTuft = "wool1_strawberry";

}  // namespace

// ---- the alpaca ----

void CharaAlpaca::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaAlpaca on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

eng::AnimationState* CharaAlpaca::State() const { return m_anim && anim ? anim->state() : nullptr; }

void CharaAlpaca::Start() {
    // A second call would add a second event listener and overwrite the id of the first, which
    // OnDestroy could then no longer release.
    if (m_started) return;
    m_started = true;
    if (eng::AnimationState* state = State()) {
        m_listeners.state = state;
        m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { OnAnimationEvent(e); });
    }
    AnimationIdle();
    // Base depth for the neck's wool: LateUpdate adds 0.1 and 0.2 to it, so with -1 here the two
    // pieces lie at -0.9 and -0.8. Without a first box it stays 0.
    if (!woolBoxes.empty() && woolBoxes[0]) woolBoxZ = woolBoxes[0]->transform().localPosition().z;
    alpacaSc = gameObject().transform().localScale().x;
}

void CharaAlpaca::OnDestroy() {
    m_listeners.Release(State());
}

void CharaAlpaca::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaAlpaca::AnimationEat(std::function<void()> action) {
    // Stored before the early returns and called only when the meal ends, so a second call during
    // a meal replaces the action instead of adding one.
    completedAction = std::move(action);
    eng::AnimationState* state = State();
    if (!state) return;
    anim->SetAnimation(0, "eat", false);
    // A listener still waiting serves the restarted meal too; adding another would leave two of
    // them sharing one stored id.
    if (m_listeners.complete) return;
    m_listeners.complete = state->onComplete.Add([this, state](eng::TrackEntry& entry) {
        // Only the meal's end counts; an idle finishing meanwhile does not.
        if (entry.animationName() != "eat") return;
        state->onComplete.Remove(m_listeners.complete);
        // Zeroed before the action runs, so an action that starts another meal gets a fresh
        // listener.
        m_listeners.complete = 0;
        if (completedAction) completedAction();
    });
}

void CharaAlpaca::DisableCollider() {
    for (eng::CircleCollider2D* tuft : topWools)
        if (tuft) tuft->SetEnabled(false);
}

void CharaAlpaca::OnAnimationEvent(const eng::Event& e) {
    const float now = eng::Time::time();
    // The gap is measured from the last event let through, whatever its name: after one at 1.00 s,
    // one at 1.03 s is dropped and one at 1.06 s passes. The starting value of -1e9 lets the first
    // event through.
    if (now - prev_eventTime < kEventGap) return;
    prev_eventTime = now;
    if (!e.data || e.data->name != "eat") return;
    SoundSe::Play("eat", 1);
    eng::TweenScale(strawberry, 0, 0.3f, eng::Ease::InQuad);
}

// Every frame, after the skeleton has posed: the neck's wool sits on its bones. Placed in the
// wool's own parent space, so a mirrored or scaled alpaca carries it the same way.
void CharaAlpaca::LateUpdate() {
    if (woolBoxes.size() > 1) FollowBone(woolBoxes[1], "body2", woolBoxZ + 0.1f);
    if (woolBoxes.size() > 2) FollowBone(woolBoxes[2], "body3", woolBoxZ + 0.2f);
}

void CharaAlpaca::FollowBone(eng::GameObject* woolBox, const char* boneName, float z) {
    if (!woolBox || !anim) return;
    eng::Bone* bone = anim->FindBone(boneName);
    if (!bone) return;
    eng::Transform& t = woolBox->transform();
    eng::Transform* parent = t.parent();
    const eng::Vec2 world = bone->worldPosition();
    const eng::Vec2 local = parent ? parent->InverseTransformPoint(world) : world;
    t.SetLocalPosition({local.x, local.y, z});
    // Position and rotation are both taken relative to the parent: a bone turned 30 under a parent
    // turned 10 gets a local rotation of 20. Without a parent, the world values are used as they
    // are.
    t.SetLocalRotation(bone->worldRotation() - (parent ? parent->rotation() : 0));
}

// ---- the stage ----

void ScStageC6::Prepare() {
    dropWoodenBox->gameObject().SetActive(true);
    dishBox->SetActive(false);
    strawberryOnDish->SetActive(false);
    itemClipper->SetActive(false);
    woolParticle->Stop(true);
    dropDish->SetActive(true);
    eng::Physics2D::SetCollidersEnabled(dropDish, false);
    eng::Physics2D::SetCollidersEnabled(itemStrawberry, false);
    if (auto* body = alpaca->gameObject().GetComponent<eng::PolygonCollider2D>()) body->SetEnabled(false);
    else eng::Log::Error(gameObject().scene()->name(), ": ", alpaca->gameObject().Path(), ": the alpaca needs a PolygonCollider2D");

    item->AddAction(&dropWoodenBox->gameObject(), ItemType::Hammer, [this] { DropedWoodenBox(); }, {}, true);
    item->AddAction(dropDish, ItemType::Strawberry, [this] { DropStrawberry(); }, {}, true);
}

void ScStageC6::DropedWoodenBox() {
    // Input stays off from here until BreakedWoodenBox, which AnimateBreak calls back. The hit
    // action has to be set before the break starts, since the strike falls within it.
    stage->off_btn();
    // What the box held shows as the hammer strikes, not before: the box hides it until then.
    dropWoodenBox->hitAction = [this] {
        itemClipper->SetActive(true);
        dishBox->SetActive(true);
    };
    dropWoodenBox->AnimateBreak([this] { BreakedWoodenBox(); });
}

void ScStageC6::BreakedWoodenBox() {
    hint->Pass(kHintBox, true);
    stage->on_btn();
}

void ScStageC6::TouchItem(ItemObject* itemObj) {
    if (!itemObj || itemObj->itemType != ItemType::Knife) return;
    eng::Physics2D::SetCollidersEnabled(dropDish, true);
}

// Shearing: while the clippers are carried, the point just above them cuts the tuft under it.
void ScStageC6::Update() {
    // A carry the stage cut short (the box's break, the clear) cuts nothing.
    if (!item || !Interactable() || !item->isDraging || !item->dragingImg) return;
    ItemObject* carried = item->dragingItemObj();
    if (!carried || carried->itemType != ItemType::Knife) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    // The carried picture's centre is a screen point and has to become a world point before it can
    // be tested against colliders. With cutOffset 18 and an orthographic size of 5, the offset
    // added below is 18 * 10 / 1920, about 0.094 world units.
    const eng::Vec2 held = camera->ScreenToWorldPoint(item->dragingImg->ScreenCenter());
    // Canvas units to world units: the camera shows 1920 of them over its height.
    const eng::Vec2 cut{held.x, held.y + cutOffset * camera->orthographicSize * 2 / 1920};
    // Every collider under the blades, front-most first: the dish or the strawberry itself
    // never hides a tuft.
    for (eng::Collider2D* collider : eng::Physics2D::OverlapPointAll(cut)) {
        eng::GameObject& tuft = collider->gameObject();
        if (tuft.tag() != kTuftTag || !tuft.activeInHierarchy()) continue;
        Shear(&tuft);
        // One tuft a frame at most: where tufts overlap, the next is cut in a later frame, once
        // the one in front is inactive.
        break;
    }
}

void ScStageC6::Shear(eng::GameObject* tuft) {
    // Being inactive is what marks a tuft as cut: Update skips it from then on, so it is counted
    // and bursts once.
    tuft->SetActive(false);
    ++shearedCount;
    // One emitter in world space serves every tuft: flakes already flying stay where they are.
    const eng::Vec3 at = tuft->transform().position();
    const float z = woolParticle->gameObject().transform().position().z;
    woolParticle->gameObject().transform().SetPosition({at.x, at.y, z});
    woolParticle->Emit(woolBurstCount);
    PlaySe("close", 1);
    if (tuft->name() == kStrawberryTuft) {
        hint->Pass(kHintShear, true);
        eng::Physics2D::SetCollidersEnabled(itemStrawberry, true);
    }
}

void ScStageC6::DropStrawberry() {
    if (hasDropedStrawberry) return;
    hasDropedStrawberry = true;
    stage->off_btn();
    strawberryOnDish->SetActive(true);
    alpaca->AnimationEat([this] { StartRoutine(DoClear()); });
}

void ScStageC6::TouchDebug0() {
    // Goes straight to the meal without box, clippers or carried item. The flag test keeps a later
    // touch from showing the strawberry again once it has been eaten.
    if (!Interactable() || hasDropedStrawberry) return;
    strawberryOnDish->SetActive(true);
    DropStrawberry();
}

eng::Routine ScStageC6::DoClear() {
    // The flag is tested and set before the first wait, so two starts close together still clear
    // once.
    if (hasCleared) co_return;
    hasCleared = true;
    stage->off_btn();
    alpaca->DisableCollider();
    co_await eng::Wait(0.5f);
    eng::Physics2D::SetCollidersEnabled(dropDish, false);
    // Fed, the alpaca lets the hero across its back.
    if (auto* body = alpaca->gameObject().GetComponent<eng::PolygonCollider2D>()) body->SetEnabled(true);
    stage->SetStageClear({}, 0);
}
