#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class SkeletonAnimation;
class Rigidbody2D;
class TrackEntry;
struct Collision2D;
}  // namespace eng

enum class BrosType { A = 0, B = 1, C = 2 };

// One of the three walking brothers: he walks the way a held button says, pushing himself
// along with small forces so that he stays slow and steady, and tells the stage once when he
// has fallen into a hole (onto its ground, onto a wooden box, or onto a brother who fell
// before him, deep enough that he is no longer on the path).
class CharaAbcBros3 : public eng::Component {
public:
    // Scene-configured.
    BrosType brosType = BrosType::A;
    // How far below where he stood his feet must be for a brother under him to count as the
    // bottom of a hole, stage units.
    float fallDepth = 40;

    // Run-time.
    eng::Vec3 startScale{1, 1, 1};
    eng::SkeletonAnimation* anim = nullptr;
    eng::Rigidbody2D* rigid = nullptr;
    bool isMoving = false;
    bool isIdle = true;
    float directionShift = 0;
    std::function<void(BrosType)> falledAction;
    float lapTime = -1;
    bool hasFalled = false;
    bool hasHit = false;
    // His local height when the stage began: the path he stands on.
    float startY = 0;

    // Per physics step while walking, and the speed up to which it pushes.
    static constexpr float kWalkForce = 12;
    static constexpr float kWalkSpeed = 1;

    void Init(std::function<void(BrosType)> action) { falledAction = std::move(action); }
    void AnimationIdle();
    void AnimationWalk(float shift);
    void AnimationWalk2(float shift);
    void AnimationHit();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnCollisionExit2D(const eng::Collision2D& collision) override;

private:
    void Walk(float shift, const char* loopName, bool changeSkin);
    void ReportFall();
    // A fallen brother below him, and he is down in the hole.
    bool IsRestingOnFallen() const;

    eng::Handle<eng::Component> m_anim;
    int m_completeListener = 0;
    bool m_started = false;
    // The fallen brothers he is touching now.
    std::vector<eng::Handle<eng::Component>> m_touching;
};
