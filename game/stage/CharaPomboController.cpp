/*
 * Drives the hero's rigid body through scripted rolls, one mode at a time: a single turn, a run
 * that is recorded and played backwards, and a drive to the goal with bounces on the way. A Set
 * call picks the mode and its force; FixedUpdate then advances it by reading angle, velocity or
 * position and pushing sideways. The first two modes finish by calling the stored completion
 * action, the last by raising the goal event. They share rightForce, whose sign is the direction
 * and whose size also limits the speed.
 */
#include "CharaPomboController.h"

#include <algorithm>
#include <cmath>

#include "ScStage.h"
#include "StageRender.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/items/ScopeBase.h"
#include "game/shell/FlowEvent.h"
#include "game/shell/ScIndex.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER_RECORD(FrameObject, [](auto& r) {
    r.State("localPos", &FrameObject::localPos).State("localRotation", &FrameObject::localRotation);
});
// Initialising this constant is what runs the registration; its value carries no information.
const bool kHeroEnums = [] {
    eng::RegisterEnum<CharaPomboController::AnimationType>({{"None", 0}, {"OneRotation", 1}, {"Rewind", 2}, {"StageClear", 3}});
    eng::RegisterEnum<CharaPomboController::RewindType>({{"Started", 0}, {"FastMoving", 1}, {"Hit", 2}, {"Message1", 3},
                                                        {"BeforeRewind", 4}, {"Rewinding", 5}, {"Message2", 6}});
    return true;
}();
ENG_REGISTER(CharaPomboController, [](auto& t) {
    t.State("animationType", &CharaPomboController::animationType)
        .State("_rigidbody", &CharaPomboController::_rigidbody)
        .State("rightForce", &CharaPomboController::rightForce)
        .State("rotationCnt", &CharaPomboController::rotationCnt)
        .State("isTopDirection", &CharaPomboController::isTopDirection)
        // The names still to bounce back from, head first, one blank between.
        .State("clearQueue", [](CharaPomboController& c) {
            std::string names;
            // A std::queue cannot be iterated, so a copy is popped until empty and the real queue
            // stays intact.
            for (std::queue<std::string> rest = c.clearQueue; !rest.empty(); rest.pop()) names += (names.empty() ? "" : " ") + rest.front();
            return names;
        })
        .State("frames", &CharaPomboController::frames)
        .State("currentFrame", &CharaPomboController::currentFrame)
        .State("uprightFrame", &CharaPomboController::uprightFrame)
        .State("rewindType", &CharaPomboController::rewindType)
        .State("prevTime", &CharaPomboController::prevTime)
        .State("pomboShowedAction", &CharaPomboController::pomboShowedAction);
});

namespace {

ScStage* CurrentStage() { return ScIndex::instance ? ScIndex::instance->scStage : nullptr; }

ScopeBase* TutorialNotes() { return ScIndex::instance ? ScIndex::instance->scopeBase : nullptr; }

// Without the notes overlay (a scene that has none) a note counts as read at once.
bool NoteAgreed() {
    ScopeBase* notes = TutorialNotes();
    return !notes || notes->hasAgreed();
}

}  // namespace

void CharaPomboController::Awake() {
    _rigidbody = GetComponent<eng::Rigidbody2D>();
    if (!_rigidbody) eng::Log::Error(gameObject().Path(), ": CharaPomboController needs a Rigidbody2D on the same object");
}

float CharaPomboController::angle() const {
    // fmod keeps the sign of its input: a rotation of -450 gives -90, and adding 360 makes it 270.
    // The range tests below rely on this.
    float a = std::fmod(transform().rotation(), 360.0f);
    return a < 0 ? a + 360 : a;
}

// The action also runs when the roll stalls, so it tells the caller that the roll is over, not
// that the turn was completed.
void CharaPomboController::SetOneRotation(std::function<void()> completeAction) {
    isTopDirection = true;
    animationType = AnimationType::OneRotation;
    rightForce = 9;
    rotationCnt = 0;
    stalledTime = 0;
    hasRolled = false;
    pomboShowedAction = std::move(completeAction);
}

void CharaPomboController::SetRewind(std::function<void()> completeAction) {
    rewindType = RewindType::Started;
    animationType = AnimationType::Rewind;
    rightForce = 6;
    // Cleared together with uprightFrame, which is an index into this list.
    frames.clear();
    uprightFrame = -1;
    pomboShowedAction = std::move(completeAction);
}

void CharaPomboController::SetStageClear(const std::vector<std::string>& reverseNames, float ajustForce) {
    if (ScStage* stage = CurrentStage()) stage->off_btn();
    // Names are appended, so any still waiting from an earlier call come first.
    for (const std::string& name : reverseNames) clearQueue.push(name);
    animationType = AnimationType::StageClear;
    rightForce = 9 + ajustForce;
}

void CharaPomboController::SetStageClearGoal() {
    // Leaving the mode first keeps a later step from reporting the goal again.
    animationType = AnimationType::None;
    gameObject().SetActive(false);
    if (ScStage* stage = CurrentStage()) stage->StageClearGoal();
    // The stage flow takes the stage out and shows what follows.
    FlowEvents::Raise(FlowEvent::Goal);
}

void CharaPomboController::StopAnimation() {
    animationType = AnimationType::None;
    if (!_rigidbody) return;
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetAngularVelocity(0);
    // A kinematic body ignores gravity and forces, so the hero stays where it stopped. The Set
    // methods do not make it dynamic again.
    _rigidbody->SetBodyType(eng::RigidbodyType2D::Kinematic);
}

void CharaPomboController::FixedUpdate() {
    if (!_rigidbody) return;
    switch (animationType) {
        case AnimationType::None: return;
        case AnimationType::OneRotation: UpdateOneRotation(angle()); return;
        case AnimationType::Rewind: UpdateRewind(angle()); return;
        case AnimationType::StageClear:
            Push();
            if (transform().position().x > goalX) SetStageClearGoal();
            return;
    }
}

// Rolling right turns the hero clockwise, so its angle falls from 360: past the half turn
// it brakes at 60 degrees and is caught standing upright.
void CharaPomboController::UpdateOneRotation(float a) {
    // Blocked (a prop against the hero): it will not turn any further.
    const bool still = std::fabs(_rigidbody->velocity().x) < 0.02f && std::fabs(_rigidbody->angularVelocity()) < 2;
    if (!still) hasRolled = true;
    // Only an unbroken standstill adds up. Before its first push the hero is still too, so the
    // clock waits for hasRolled.
    stalledTime = still && hasRolled ? stalledTime + eng::Time::deltaTime() : 0;
    if (stalledTime > stallLimit) {
        rightForce = 0;
        Halt();
        animationType = AnimationType::None;
        if (pomboShowedAction) pomboShowedAction();
        return;
    }
    // A normal turn runs 360, 170, 59, 2: at 170 the half turn counts, at 59 the brake starts, at
    // 2 the hero is halted. The lower bound of 10 keeps a slight rock to the left at the start
    // from counting as the half turn.
    if (rotationCnt == 0) {
        if (isTopDirection && 10 < a && a < 180) {
            rotationCnt = 1;
            isTopDirection = false;
        }
    } else if (!isTopDirection) {
        // Angles above 260 catch a hero that has already wrapped past 0 between two steps.
        if (a < 60 || a > 260) {
            isTopDirection = true;
            // The brake pushes left, and Push applies it only below a speed of 9.5 * 0.2 = 1.9.
            // The drive force of 9 stops pushing at 1.8, just under that.
            rightForce = -9.5f;
        }
    } else if (a < 3 || a > 260) {
        rightForce = 0;
        Halt();
        animationType = AnimationType::None;
        if (pomboShowedAction) pomboShowedAction();
    }
    // Reached after the completion action too. A force of 0 adds nothing, but if the action
    // started a new roll, its force already applies in this step.
    Push();
}

void CharaPomboController::UpdateRewind(float a) {
    const float now = eng::Time::time();
    switch (rewindType) {
        case RewindType::Started:
            RecordFrame();
            Push();
            // FastMoving takes any speed not above zero as the crash, so it may begin only once
            // the hero is well under way.
            if (10 < a && a < 180) rewindType = RewindType::FastMoving;
            break;
        case RewindType::FastMoving:
            if (_rigidbody->velocity().x > 0) {
                // Only the first upright moment after the half turn is kept. The index is taken
                // before RecordFrame appends, so with 80 frames stored it is 80, the frame added
                // next.
                if (uprightFrame < 0 && (a < 3 || a > 330)) uprightFrame = int(frames.size());
                RecordFrame();
                Push();
            } else {
                Halt();
                rewindType = RewindType::Hit;
                prevTime = now;
            }
            break;
        case RewindType::Hit:
            if (now - prevTime > 1) {
                rewindType = RewindType::Message1;
                if (ScopeBase* notes = TutorialNotes()) notes->ShowNote1();
                currentFrame = int(frames.size());
                prevTime = now;
            }
            break;
        case RewindType::Message1:
            if (!NoteAgreed()) break;
            rewindType = RewindType::BeforeRewind;
            if (ScStage* stage = CurrentStage(); stage && stage->stageRender) stage->stageRender->StartShader(0.3f);
            SoundSe::Play("rewind");
            // The clock that timed the pause after the crash now times the short wait before the
            // replay.
            prevTime = now;
            break;
        case RewindType::BeforeRewind:
            if (now - prevTime > 0.2f) rewindType = RewindType::Rewinding;
            break;
        case RewindType::Rewinding: {
            // The stage's layout makes the hero pass upright; should it not, it goes back to
            // where it was released.
            const int target = std::max(uprightFrame, 0);
            if (target < currentFrame && !frames.empty()) {
                // Going back two frames per step replays at double speed, and max lands exactly on
                // the target. With 100 frames and a target of 41 the indices run 98, 96, down to
                // 42, then 41.
                currentFrame = std::max(currentFrame - 2, target);
                ApplyFrame(frames[size_t(currentFrame)]);
            }
            // Kept outside the block above so that an empty recording, where both values are 0,
            // also ends the replay.
            if (currentFrame <= target) {
                Halt();
                rewindType = RewindType::Message2;
                if (ScStage* stage = CurrentStage(); stage && stage->stageRender) stage->stageRender->EndShader(0.2f);
                if (ScopeBase* notes = TutorialNotes()) notes->ShowNote2();
            }
            break;
        }
        case RewindType::Message2:
            if (!NoteAgreed()) break;
            // The mode is left before the action runs, so an action that starts another roll is
            // not overwritten.
            animationType = AnimationType::None;
            if (ScopeBase* notes = TutorialNotes()) notes->Hide();
            if (pomboShowedAction) pomboShowedAction();
            break;
    }
}

void CharaPomboController::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (clearQueue.empty()) return;
    const eng::GameObject* other = collision.bodyObject();
    // Only the name at the head counts. With A and B queued and a force of 9, touching B first
    // changes nothing; A turns the force to -9, and B then turns it back to 9.
    if (other && other->name() == clearQueue.front()) {
        rightForce = -rightForce;
        clearQueue.pop();
    }
}

void CharaPomboController::Push() {
    // The speed limit is a fifth of the force: 9 pushes below 1.8, 6 below 1.2. Direction is
    // ignored, so a hero moving faster against the force is not slowed by it.
    if (std::fabs(_rigidbody->velocity().x) < std::fabs(rightForce * 0.2f)) _rigidbody->AddForce({rightForce, 0});
}

void CharaPomboController::Halt() {
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetAngularVelocity(0);
}

void CharaPomboController::RecordFrame() {
    const eng::Transform& t = transform();
    // Stored relative to the parent, as ApplyFrame writes it back; of the rotation only z is used.
    frames.push_back({t.localPosition(), {0, 0, t.localRotation()}});
}

// The replay places the body by its transform each step; it must not gather speed from
// gravity in between, or it would fly off when the replay ends.
void CharaPomboController::ApplyFrame(const FrameObject& frame) {
    transform().SetLocalPosition(frame.localPos);
    transform().SetLocalRotation(frame.localRotation.z);
    Halt();
}
