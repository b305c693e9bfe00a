#pragma once
#include <vector>

#include "SuicaSpitStage.h"

namespace eng {
class PolygonCollider2D;
}

// One mushroom in its hole in the planter: in (its start pose) or up (its end pose). It can be
// hit only once it is fully up; its collider's object is named "fungi" and its index.
struct ScA102Fungi {
    static constexpr bool kIsRecord = true;
    TweenAssistance* ta = nullptr;

    void ShowFungi(float duration);
    void HideFungi();
    eng::PolygonCollider2D* Collider() const;
};

// Stage A102, the last extra stage: it starts as A5 does (the window, the knife, the slice for
// the man), but his seeds are for the mushrooms that pop out of six holes in the planter, one
// at a time. A hit knocks the mushroom out of the ground and it tumbles into the pit in the
// hero's way; after the first hit they pop up at random and briefly, more briefly after the
// second. Three knocked-out mushrooms bridge the pit.
class ScStageA102 : public SuicaSpitStage {
public:
    ScStageA102() : SuicaSpitStage(50) {}

    // Scene-configured.
    eng::GameObject* itemKnife = nullptr;
    std::vector<ScA102Fungi> fungus;
    std::vector<eng::GameObject*> groundFungus;
    TweenAssistance* bakuhatsu = nullptr;

    // Run-time.
    int fungusHitCount = 0;
    eng::RoutineHandle crRandomMode;
    int currentFungusN = 0;
    // Far enough back that the first hit always counts.
    float prevHitTime = -1000;

    static constexpr float kHitDebounce = 1;
    // The knocked-out mushroom's hop above its hole, in stage units (3 world units).
    static constexpr float kHopHeight = 300;

    void LaunchSeed(SuicaSeed& next, float angle, eng::Vec3 mouthPos) override;
    void HitFungus(int n, eng::Vec3 pos);
    // A developer's shortcut straight to the meal. No scene or script can reach it: it is not
    // a registered handler.
    void TouchDebugEat();

private:
    void Prepare() override;
    eng::Routine DoAfterEating() override;
    eng::Routine DoRandomMode();
    eng::Routine DoKnockOut(int n, eng::Vec3 pos);
};
