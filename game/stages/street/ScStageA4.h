#pragma once
#include <functional>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "game/motion/TweenAssistance.h"
#include "game/stage/ScStageBase.h"
#include "game/stage/AnimationListeners.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace eng

// A volleyball player of stage A4. Track 0 plays the rally ("idle", "toss"); "eat" plays on
// track 1 over it, so he keeps his hands in the rally while he jumps to a plate and eats.
class CharaVolley : public eng::Component {
public:
    // The skeleton on this object or under it, taken when the component is created.
    eng::SkeletonAnimation* anim = nullptr;
    // Set by AnimationEat, each called once per eat.
    std::function<void()> jumpAction;
    std::function<void()> catchAction;
    std::function<void()> completedAction;
    // Game time of the last animation event that was heard.
    float prev_eventTime = -1e9f;
    // Between AnimationEat and the end of "eat".
    bool isEating = false;

    // Events closer together than this are one event: a mix can replay the key just played.
    static constexpr float kEventGap = 0.05f;

    void AnimationIdle();
    void AnimationToss();
    // Ignored while he is still eating, so one eat never loses its callbacks to the next.
    bool AnimationEat(std::function<void()> jumpAction, std::function<void()> catchAction,
                      std::function<void()> completedAction);
    // The bone "ballPoint" in the player's parent space, at depth ballZ.
    eng::Vec3 GetHandPos(float ballZ) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnAnimationEvent(const eng::Event& e);
    void CompleteHandler(eng::TrackEntry& trackEntry);
    eng::AnimationState* State() const;

    eng::Handle<eng::Component> m_anim;
    AnimationListeners m_listeners;
};

// One plate of stage A4.
struct Dish {
    static constexpr bool kIsRecord = true;
    // The plate's group, and the spot the player lands on when he jumps to it.
    eng::GameObject* box = nullptr;
    // The plate itself: the drop target.
    eng::GameObject* dish = nullptr;
    // The strawberry shown on the plate once one is put there.
    eng::GameObject* strawberry = nullptr;
};

// Stage A4: two volleyball players keep a ball going; the first stands in the hero's way and
// tosses it back up when it bumps into him. Three strawberries hide behind the shop window
// and in the roof garden's grass. Each one put on the plate lures him: when the ball next
// comes back to him he jumps to the plate and eats it, and the next plate shows further on.
// After the third he stands high on the shop's roof and the hero rolls on.
class ScStageA4 : public ScStageBase {
public:
    // Scene-configured.
    // Index 0 blocks the way (his object is "volley0"), 1 returns the ball.
    std::vector<CharaVolley*> volleys;
    eng::GameObject* ball = nullptr;
    // In the order they are used.
    std::vector<Dish> dishes;
    // The window glass: the touch that opens it, and what keeps the strawberry out of reach.
    eng::BoxCollider2D* windowBack = nullptr;
    // The window's sash: end pose open.
    TweenAssistance* windowBox = nullptr;
    eng::BoxCollider2D* item_windowStrawberry = nullptr;
    // The touch spots over the buried strawberries.
    eng::BoxCollider2D* grassStrawberryBox1 = nullptr;
    eng::BoxCollider2D* grassStrawberryBox2 = nullptr;
    // The buried strawberries (item objects); end pose popped out.
    TweenAssistance* item_grassStrawberry1 = nullptr;
    TweenAssistance* item_grassStrawberry2 = nullptr;

    // Run-time.
    float ballHighestY = 0;
    int strawberryGetCount = 0;
    int strawberryEatCount = 0;
    bool isPutStrawberry = false;
    bool hasCleared = false;
    eng::RoutineHandle crRally;

    // Seconds of one pass from hand to hand.
    static constexpr float kPassTime = 1.4f;
    // Degrees a second the ball turns.
    static constexpr float kBallSpin = -100;
    static constexpr const char* kVolley0Name = "volley0";

    void TouchWindow();
    void TouchBuriedStrawberry(int n);
    void TouchStrawberry(const std::string& itemPath);
    void StartRally();
    // A developer shortcut: as if a strawberry were put on the plate that shows.
    void Touch_DebugEat();

    void Update() override;

private:
    void Prepare() override;
    void CollisionEnterPombo(eng::GameObject* other) override;
    void Timeline_1();
    void DropStrwberry();
    void Eat(int c);
    void PickUp(ItemObject* itemObj);

    eng::Routine DoRally();
    eng::Routine DoClear();
};
