/*
 * Moves one brother by physics and works out when he has fallen. The stage's walk and idle calls
 * set flags and animations, the animation's completion events switch isMoving, and FixedUpdate
 * pushes him while the flags allow it. Collisions either report a hole's bottom at once or note
 * the brother below him, which FixedUpdate keeps checking until he is deep enough. Both ways end
 * in ReportFall, which hasFalled limits to one call.
 */
#include "CharaAbcBros3.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/SoundSe.h"

ENG_REGISTER(CharaAbcBros3, [](auto& t) {
    eng::RegisterEnum<BrosType>({{"A", 0}, {"B", 1}, {"C", 2}});
    t.Field("brosType", &CharaAbcBros3::brosType)
        .Field("fallDepth", &CharaAbcBros3::fallDepth)
        .State("startScale", &CharaAbcBros3::startScale)
        .State("anim", &CharaAbcBros3::anim)
        .State("rigid", &CharaAbcBros3::rigid)
        .State("isMoving", &CharaAbcBros3::isMoving)
        .State("isIdle", &CharaAbcBros3::isIdle)
        .State("directionShift", &CharaAbcBros3::directionShift)
        .State("falledAction", &CharaAbcBros3::falledAction)
        .State("lapTime", &CharaAbcBros3::lapTime)
        .State("hasFalled", &CharaAbcBros3::hasFalled)
        .State("hasHit", &CharaAbcBros3::hasHit)
        .State("startY", &CharaAbcBros3::startY)
        .Handler("AnimationIdle", &CharaAbcBros3::AnimationIdle)
        .Handler("AnimationHit", &CharaAbcBros3::AnimationHit);
});

namespace {

// A contact faster than this is a bump worth a sound, at most once per kBumpGap per brother.
constexpr float kBumpSpeed = 3;
constexpr float kBumpGap = 0.5f;
// A brother under him: the contact's normal points up out of the other.
constexpr float kStandingNormal = 0.7f;

bool IsHoleBottom(const eng::GameObject* other) {
    return other && (other->name() == "holeGround" || other->name() == "woodenBox");
}

CharaAbcBros3* BrotherOf(const eng::Collision2D& collision) {
    eng::GameObject* body = collision.bodyObject();
    return body ? body->GetComponent<CharaAbcBros3>() : nullptr;
}

}  // namespace

void CharaAbcBros3::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    rigid = GetComponent<eng::Rigidbody2D>();
    if (!anim) eng::Log::Error("CharaAbcBros3 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
    if (!rigid) eng::Log::Error("CharaAbcBros3 on ", gameObject().Path(), ": no Rigidbody2D on the object");
    // The handle is what later code tests before using anim, so that a skeleton component that is
    // gone or was never found is skipped.
    if (anim) m_anim = anim->handle();
}

void CharaAbcBros3::Start() {
    if (m_started) return;
    m_started = true;
    startScale = transform().localScale();
    startY = transform().localPosition().y;
    if (!m_anim || !anim->state()) return;
    // "idle" played out: he stands still. "perceive" played out: he has seen where to go.
    m_completeListener = anim->state()->onComplete.Add([this](eng::TrackEntry& entry) {
        // Track 1 carries the hit animation, which must not change whether he walks.
        if (entry.trackIndex() != 0) return;
        if (entry.animationName() == "idle") isMoving = false;
        if (entry.animationName() == "perceive") isMoving = true;
    });
}

void CharaAbcBros3::OnDestroy() {
    // The listener captures this, so it has to be removed before the brother goes, provided the
    // skeleton still exists.
    if (m_anim && m_completeListener && anim->state()) anim->state()->onComplete.Remove(m_completeListener);
    m_completeListener = 0;
}

void CharaAbcBros3::AnimationIdle() {
    // Stops the pushing at once; isMoving may stay true until the idle animation has played out.
    isIdle = true;
    if (m_anim) anim->SetAnimation(0, "idle", false);
}

void CharaAbcBros3::AnimationWalk(float shift) { Walk(shift, "walk", true); }

void CharaAbcBros3::AnimationWalk2(float shift) { Walk(shift, "walk2", false); }

void CharaAbcBros3::Walk(float shift, const char* loopName, bool changeSkin) {
    // A press in the stage's first frame may come before Start: his scale is his own first.
    Start();
    isIdle = false;
    directionShift = shift;
    if (m_anim) {
        anim->SetAnimation(0, "perceive", false);
        // Queued behind "perceive", whose completion sets isMoving, so from a standstill he looks
        // first and is pushed only when the walk loop takes over.
        anim->AddAnimation(0, loopName, true, 0);
        // The letters on B's and C's shirts are drawn for each way he faces, so they read
        // rightly when he turns round.
        if (changeSkin && brosType != BrosType::A) {
            const char* side = shift < 0 ? "_L" : "_R";
            anim->SetSkin(std::string(brosType == BrosType::B ? "bros_b" : "bros_c") + side);
        }
    }
    // The drawing faces left at a positive scale: with a start scale of 0.5, shift 1 gives -0.5
    // and shift -1 gives 0.5. Working from startScale keeps repeated turns from building on each
    // other.
    transform().SetLocalScale({-(startScale.x * shift), startScale.y, startScale.z});
}

void CharaAbcBros3::AnimationHit() {
    if (hasHit) return;
    hasHit = true;
    SoundSe::Play("pombo_hit_soft", 0.6f);
    // Loops on track 1, over whatever track 0 is playing, and hasHit keeps further bumps from
    // restarting it.
    if (m_anim) anim->SetAnimation(1, "hit", true);
}

void CharaAbcBros3::FixedUpdate() {
    if (!rigid) return;
    // The push stops once his sideways speed reaches kWalkSpeed in either direction, so the force
    // cannot speed him up without limit.
    if (isMoving && !isIdle && std::fabs(rigid->velocity().x) < kWalkSpeed)
        rigid->AddForce({directionShift * kWalkForce, 0});
    // Landing on a brother is one contact; he may only sink below the path after it.
    if (!hasFalled && IsRestingOnFallen()) ReportFall();
}

void CharaAbcBros3::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const float now = eng::Time::time();
    // A negative lapTime means no bump has sounded yet. After a sound at 2.0, a bump at 2.3 is
    // silent and leaves lapTime alone, so one at 2.6 is heard.
    if (collision.relativeVelocity.Length() > kBumpSpeed && (lapTime < 0 || now - lapTime > kBumpGap)) {
        SoundSe::Play("pombo_hit_soft", 0.5f);
        lapTime = now;
    }
    if (IsHoleBottom(collision.gameObject)) {
        if (!hasFalled) ReportFall();
        return;
    }
    CharaAbcBros3* brother = BrotherOf(collision);
    if (!brother || brother == this) return;
    bool below = false;
    for (const eng::ContactPoint2D& contact : collision.contacts)
        if (contact.normal.y > kStandingNormal) below = true;
    // He is noted whether or not he has fallen yet, because he may fall while the two stay in
    // contact; IsRestingOnFallen looks at his hasFalled each time.
    if (below) m_touching.push_back(brother->handle());
}

void CharaAbcBros3::OnCollisionExit2D(const eng::Collision2D& collision) {
    CharaAbcBros3* brother = BrotherOf(collision);
    if (!brother) return;
    // Removes every entry for this brother, so repeated entries do no harm, and drops handles
    // whose brother no longer exists.
    std::erase_if(m_touching, [brother](const eng::Handle<eng::Component>& h) { return !h || h.Get() == brother; });
}

bool CharaAbcBros3::IsRestingOnFallen() const {
    // Standing on a brother up on the path is not a fall: with startY -100 and fallDepth 40, his
    // local y must be -140 or lower.
    if (transform().localPosition().y > startY - fallDepth) return false;
    for (const eng::Handle<eng::Component>& h : m_touching)
        if (auto* brother = static_cast<CharaAbcBros3*>(h.Get()); brother && brother->hasFalled) return true;
    return false;
}

void CharaAbcBros3::ReportFall() {
    // Set before the callback, since the third report leads the stage straight into its judgement.
    hasFalled = true;
    m_touching.clear();
    if (falledAction) falledAction(brosType);
}
