/*
 * Plays out a puzzle in which the state of a sliding window decides what becomes of an orange
 * shaken from a tree. Prepare starts with the window open and hooks the item drags; dropping the
 * branch on the frame sets hasLockedWindow, after which OpenWindow only rattles. DoTouchOrange
 * reads that flag once the fall has begun: locked, the orange lands and DoClear runs; otherwise
 * the man eats it and it is put back for another try. Input is switched off while the orange and
 * branch routines play.
 */
#include "ScStageA6.h"

#include "HintMenuNote.h"
#include "TreeShake.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_text.h"
#include "game/items/HintController.h"
#include "game/items/ItemController.h"
#include "game/items/ItemObject.h"
#include "game/shell/SoundSe.h"
#include "game/stage/ScStage.h"

ENG_REGISTER(CharaTavik, [](auto& t) {
    t.Handler("AnimationIdle", &CharaTavik::AnimationIdle);
});

ENG_REGISTER(ScStageA6, [](auto& t) {
    t.Base("ScStageBase")
        .Required("windowBox", &ScStageA6::windowBox)
        .Required("windowBack", &ScStageA6::windowBack)
        .Required("windowStick", &ScStageA6::windowStick)
        .Required("tavik", &ScStageA6::tavik)
        .Required("treeBox", &ScStageA6::treeBox)
        .Required("orange0", &ScStageA6::orange0)
        .Required("itemStick", &ScStageA6::itemStick)
        .Field("orange0_endY", &ScStageA6::orange0_endY)
        .Field("tutorialNote1", &ScStageA6::tutorialNote1)
        .Field("tutorialNote1_tx", &ScStageA6::tutorialNote1_tx)
        .State("isOpenWindow", &ScStageA6::isOpenWindow)
        .State("hasLockedWindow", &ScStageA6::hasLockedWindow)
        .State("hasShownLongStick", &ScStageA6::hasShownLongStick)
        .State("hasCleared", &ScStageA6::hasCleared)
        .State("orange0_startPos", &ScStageA6::orange0_startPos)
        .Handler("TouchStick", &ScStageA6::TouchStick)
        .Handler("TouchWindow", &ScStageA6::TouchWindow)
        .Handler("TouchOrange", &ScStageA6::TouchOrange);
});

// ---- The man at the window ----

void CharaTavik::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    // The handle is kept beside the raw pointer so that State() can test it before it follows
    // anim.
    if (anim) m_anim = anim->handle();
    else eng::Log::Error("CharaTavik on ", gameObject().Path(), ": no SkeletonAnimation on the object");
}

eng::AnimationState* CharaTavik::State() const { return m_anim && anim ? anim->state() : nullptr; }

void CharaTavik::Start() {
    eng::AnimationState* state = State();
    if (!state) return;
    m_listeners.state = state;
    m_listeners.event = state->onEvent.Add([this](eng::TrackEntry&, const eng::Event& e) { OnAnimationEvent(e); });
    // His eyes blink on a track of their own, so he stays alive whatever his body plays.
    anim->SetAnimation(1, "blink", true);
}

void CharaTavik::OnDestroy() {
    m_listeners.Release(State());
}

void CharaTavik::AnimationIdle() {
    if (anim) anim->SetAnimation(0, "idle", false);
}

void CharaTavik::AnimationEat(std::function<void()> action) {
    if (!anim) return;
    completedAction = std::move(action);
    anim->SetAnimation(0, "eat", false);
    // Idle is queued behind the meal, so his return to rest does not depend on CompleteHandler.
    anim->AddAnimation(0, "idle", false, 0);
    // One subscription however often he eats, so the action runs once per orange.
    eng::AnimationState* state = State();
    if (state && !m_listeners.complete)
        m_listeners.complete = state->onComplete.Add([this](eng::TrackEntry& entry) { CompleteHandler(entry); });
}

void CharaTavik::OnAnimationEvent(const eng::Event& e) {
    const float now = eng::Time::time();
    // The gap is tested before the event's text, so an event of another name starts it too. With
    // one heard at 10.00, one at 10.03 is dropped and does not move prev_eventTime, so one at
    // 10.06 is heard.
    if (now - prev_eventTime < kEventGap) return;
    prev_eventTime = now;
    if (e.stringValue != "eat") return;
    SoundSe::Play("eat", 1);
}

void CharaTavik::CompleteHandler(eng::TrackEntry& trackEntry) {
    // The subscription covers the whole animation state, so the end of idle can arrive here as
    // well; it must not use up the meal's action.
    if (trackEntry.animationName() != "eat") return;
    if (eng::AnimationState* state = State(); state && m_listeners.complete) state->onComplete.Remove(m_listeners.complete);
    // A zero id is what makes AnimationEat subscribe again. Left set, the next meal would find the
    // guard closed and its action would never run.
    m_listeners.complete = 0;
    if (completedAction) completedAction();
}

// ---- The stage ----

namespace {

void Show(eng::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

template <class C>
void Enable(eng::GameObject* object, bool enabled) {
    // A null object, or one without the component, is passed over silently, so callers need no
    // check of their own.
    if (auto* component = object ? object->GetComponent<C>() : nullptr) component->SetEnabled(enabled);
}

}  // namespace

void ScStageA6::Prepare() {
    Show(tutorialNote1, false);
    Show(windowStick, false);
    // Taken before the first fall, because DoTouchOrange puts the orange back here after each
    // meal.
    orange0_startPos = orange0->transform().localPosition();
    SetOrangeLanded(false);
    // A duration of 0 poses the window open without the sliding sound.
    OpenWindow(0);
    windowBack->autoInactiveOnComplete = false;

    item->dragStartAction = [this](ItemObject* itemObj) { DragStartItem(itemObj); };
    item->dragEndAction = [this](ItemObject* itemObj) { DragEndItem(itemObj); };
    item->AddAction(&windowBack->gameObject(), ItemType::Stick, [this] { DropStick(); }, {}, true);
}

void ScStageA6::StageStarted() { StartRoutine(ShowHintMenuNote(tutorialNote1, tutorialNote1_tx)); }

void ScStageA6::StageClearGoal() { Show(tutorialNote1, false); }

// ---- The window ----

void ScStageA6::SetTavikMasked(bool masked) {
    if (tavik->anim)
        tavik->anim->maskInteraction = masked ? eng::MaskInteraction::VisibleInsideMask : eng::MaskInteraction::None;
}

void ScStageA6::OpenWindow(float duration) {
    // The lock is tested before anything else changes, so a jammed window keeps both its pose and
    // its isOpenWindow value.
    if (hasLockedWindow) {
        ShakeWindow();
        return;
    }
    StopRoutine(crOpenWindow);
    crOpenWindow = StartRoutine(DoOpenWindow(duration));
}

eng::Routine ScStageA6::DoOpenWindow(float duration) {
    // He stays behind the glass until the pane is out of his way, then leans out over the sill.
    SetTavikMasked(true);
    // Set before the pane has moved, so a touch during the slide already counts the window as open
    // and closes it.
    isOpenWindow = true;
    windowBox->Animate(1, duration, eng::Ease::OutQuad, 0, TweenFlag::All);
    if (duration > 0) PlaySe("brush", 1);
    co_await eng::Wait(duration);
    SetTavikMasked(false);
}

void ScStageA6::CloseWindow(float duration) {
    // A DoOpenWindow still waiting would wake up later and take the mask off while the pane is
    // sliding shut.
    StopRoutine(crOpenWindow);
    PlaySe("brush", 1);
    SetTavikMasked(true);
    isOpenWindow = false;
    windowBox->Animate(0, duration, eng::Ease::InQuad, 0, TweenFlag::All);
}

void ScStageA6::ShakeWindow() {
    // A new rattle replaces the running one; two at once would drive the same frame towards
    // different poses.
    StopRoutine(crShakeWindow);
    crShakeWindow = StartRoutine(DoShakeWindow());
}

// Two swings out and back, in four legs of 0.06 s. The routine ends after 0.18 s while the last
// leg is still running, and the frame is back at pose 0 after 0.24 s.
eng::Routine ScStageA6::DoShakeWindow() {
    PlaySe("unlock", 1);
    windowBack->Animate(1, 0.06f, eng::Ease::OutQuad);
    co_await eng::Wait(0.06);
    windowBack->Animate(0, 0.06f, eng::Ease::InQuad);
    co_await eng::Wait(0.06);
    windowBack->Animate(1, 0.06f, eng::Ease::OutQuad);
    co_await eng::Wait(0.06);
    windowBack->Animate(0, 0.06f, eng::Ease::InQuad);
}

void ScStageA6::TouchWindow() {
    if (!Interactable()) return;
    hint->Pass(1, true);
    if (isOpenWindow) CloseWindow(0.2f);
    else OpenWindow(0.2f);
}

// ---- The branch ----

void ScStageA6::TouchStick() {
    if (!Interactable()) return;
    // The first touch only slides the branch out of the tree. The flag is set at once, so the next
    // accepted touch goes on to pick the branch up.
    if (!hasShownLongStick) {
        hasShownLongStick = true;
        StartRoutine(DoShowLongStick());
        return;
    }
    item->touch_item(itemStick->GetComponent<ItemObject>());
}

eng::Routine ScStageA6::DoShowLongStick() {
    stage->off_btn();
    itemStick->Animate(1, 0.35f, eng::Ease::InOutQuad, 0, TweenFlag::All);
    PlaySe("brush", 1);
    co_await eng::Wait(0.35);
    stage->on_btn();
}

void ScStageA6::TouchItem(ItemObject* itemObj) {
    if (itemObj && itemObj->itemType == ItemType::Stick) hint->Pass(0, true);
}

void ScStageA6::DragStartItem(ItemObject* itemObj) {
    // An open window has no track to jam: the branch passes through and stays in the box.
    if (itemObj && itemObj->itemType == ItemType::Stick && isOpenWindow)
        Enable<eng::BoxCollider2D>(&windowBack->gameObject(), false);
}

// Turned back on whatever was dragged. If it stayed off after a drag past the open window, the
// frame could not take the branch on a later try.
void ScStageA6::DragEndItem(ItemObject*) { Enable<eng::BoxCollider2D>(&windowBack->gameObject(), true); }

void ScStageA6::DropStick() {
    hint->Pass(3, true);
    // Nothing in this class clears the flag again, so from here on every attempt to open the
    // window ends in a rattle.
    hasLockedWindow = true;
    Show(windowStick, true);
}

// ---- The orange ----

void ScStageA6::SetOrangeLanded(bool landed) {
    Enable<eng::CircleCollider2D>(orange0, landed);
    Enable<eng::BoxCollider2D>(orange0, !landed);
}

void ScStageA6::TouchOrange() {
    if (!Interactable()) return;
    StartRoutine(DoTouchOrange());
}

// Both outcomes share the shake and the first 0.2 s of a 0.7 s fall. When he eats, the orange
// vanishes 0.2 + 0.23 + 0.1 = 0.53 s into the fall, still in the air.
eng::Routine ScStageA6::DoTouchOrange() {
    stage->off_btn();
    hint->Pass(2, true);
    co_await ::DoShakeTree(treeBox);
    fallTween = eng::CreateSequence();
    fallTween.Append(eng::TweenLocalPositionY(orange0, orange0_endY, 0.7f, eng::Ease::InQuad))
        .Join(eng::TweenLocalRotation(orange0, 15, 0.7f, eng::Ease::InQuad));
    co_await eng::Wait(0.2);

    if (hasLockedWindow) {
        // He tries to open the window for it and cannot.
        ShakeWindow();
        // With the 0.2 s already waited this makes 0.7 s, the length of the fall, so the thud and
        // the solid collider come just as the orange lies still.
        co_await eng::Wait(0.5);
        PlaySe("pombo_hit_soft", 0.6f);
        SetOrangeLanded(true);
        // This ending does not call on_btn: the stage is being cleared, and the orange must not be
        // shaken again.
        StartRoutine(DoClear());
        co_return;
    }

    // Shut but not jammed does not save the orange, because he opens the window himself.
    if (!isOpenWindow) OpenWindow(0.2f);
    // Outlasts the 0.2 s slide by 0.03 s, so the pane is out of the way before he reaches out. The
    // wait is the same when the window was open all along.
    co_await eng::Wait(0.23);
    tavik->AnimationEat();
    co_await eng::Wait(0.1);
    PlaySe("pombo_hit_soft", 0.6f);
    // The fall has about 0.17 s left. Unless it is killed, it would go on pulling the orange down
    // after it has been put back.
    fallTween.Kill();
    Show(orange0, false);
    co_await eng::Wait(0.6);

    // It grows back where it hung, upright again: a fall cut short leaves it turned.
    Show(orange0, true);
    orange0->transform().SetLocalPosition(orange0_startPos);
    orange0->transform().SetLocalRotation(0);
    orange0->transform().SetLocalScale({0.3f, 0.3f, 1});
    eng::TweenScale(orange0, 1, 0.3f, eng::Ease::OutQuad);
    // Input returns as the regrowth starts, not when it ends 0.3 s later.
    stage->on_btn();
}

eng::Routine ScStageA6::DoClear() {
    if (hasCleared) co_return;
    hasCleared = true;
    co_await ClearAfter(0.4f);
}

void ScStageA6::CollisionEnterPombo(eng::GameObject* other) {
    if (other && other->name() == kOrangeName) PlaySe("pombo_hit_soft", 0.6f);
}
