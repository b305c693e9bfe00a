#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/stage/ScStageBase.h"
#include "game/stage/AnimationListeners.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
class AnimationState;
class CircleCollider2D;
class ParticleEmitter;
struct Event;
}  // namespace eng
class WoodenBox;

// The alpaca standing in the pit of stage C6. Its wool rides on the neck bones; the tufts on
// top of it are what the clippers shear. Shown a strawberry on the dish, it stretches down and
// eats it.
class CharaAlpaca : public eng::Component {
public:
    // Scene-configured.
    // 0 gives the wool's depth; 1 and 2 follow the neck bones "body2" and "body3".
    std::vector<eng::GameObject*> woolBoxes;
    // The strawberry on the dish, eaten at the "eat" event.
    eng::GameObject* strawberry = nullptr;
    // The shearable tufts.
    std::vector<eng::CircleCollider2D*> topWools;

    // Run-time.
    eng::SkeletonAnimation* anim = nullptr;
    std::function<void()> completedAction;
    float prev_eventTime = -1e9f;
    float woolBoxZ = 0;
    float alpacaSc = 1;

    // Events closer together than this are one bite.
    static constexpr float kEventGap = 0.05f;

    void AnimationIdle();
    void AnimationEat(std::function<void()> completedAction);
    void DisableCollider();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::AnimationState* State() const;
    void OnAnimationEvent(const eng::Event& e);
    void FollowBone(eng::GameObject* woolBox, const char* boneName, float z);

    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
    bool m_started = false;
};

// Stage C6: the hammer smashes the wooden box, and out come clippers and a dish. Dragged over
// the alpaca, the clippers shear its wool tuft by tuft; one tuft hides a strawberry. Put on
// the dish, the strawberry makes the alpaca stretch down and eat, and its back becomes the
// hero's bridge over the pit. No mistake here.
class ScStageC6 : public ScStageBase {
public:
    // Scene-configured.
    WoodenBox* dropWoodenBox = nullptr;
    eng::GameObject* dishBox = nullptr;
    eng::GameObject* strawberryOnDish = nullptr;
    eng::GameObject* dropDish = nullptr;
    eng::GameObject* itemClipper = nullptr;
    CharaAlpaca* alpaca = nullptr;
    eng::GameObject* alpacaBox = nullptr;
    eng::ParticleEmitter* woolParticle = nullptr;
    eng::GameObject* itemStrawberry = nullptr;
    // How far above the carried clippers' middle the blades cut, in canvas units.
    float cutOffset = 18;
    // Wool flakes flung from a sheared tuft.
    int woolBurstCount = 14;

    // Run-time.
    bool hasDropedStrawberry = false;
    bool hasCleared = false;
    int shearedCount = 0;

    void TouchItem(ItemObject* itemObj) override;
    void DropedWoodenBox();
    void BreakedWoodenBox();
    void DropStrawberry();
    void TouchDebug0();
    void Update() override;

private:
    void Prepare() override;
    void Shear(eng::GameObject* tuft);
    eng::Routine DoClear();
};
