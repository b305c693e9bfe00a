#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "game/motion/TweenAssistance.h"
#include "game/shell/Define.h"
#include "game/stage/ScStageBase.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng
class ItemObject;

// One pose of the bodybuilder: the figure in that pose, and the bag as he holds it there.
struct Man2Prop {
    static constexpr bool kIsRecord = true;
    eng::GameObject* pose = nullptr;
    eng::GameObject* bag = nullptr;
};

// A bud in the flower bed. Watered, it grows into a flower whose head is part of the bridge.
// Its own box collider is what the watering pot's spout finds; it goes off once grown.
class Flower2 : public eng::Component {
public:
    // Each animates from its bud look (0) to its grown look (1).
    TweenAssistance* flowerTw = nullptr;
    TweenAssistance* petal = nullptr;
    TweenAssistance* leaf1 = nullptr;
    TweenAssistance* leaf2 = nullptr;
    TweenAssistance* bud = nullptr;
    // The flower's centre, green while it is a bud and yellow in bloom.
    eng::SpriteRenderer* ball = nullptr;
    eng::Color startClr = Rgb(98, 186, 93);
    eng::Color endClr = Rgb(249, 245, 117);

    bool isGrow = false;

    void Grow();

private:
    void Start() override;
    eng::Routine DoGrow();
};

// Stage A2: a flower bed lies across the hero's way. A bodybuilder beside a lamp post changes
// pose every time the man in the T-shirt cheers him; given the bag, he holds it in every pose,
// and in the one with his arms up the bag reaches the watering pot hanging from the post. The
// pot, carried over the buds, waters them; once all have grown, the flowers carry the hero.
class ScStageA2 : public ScStageBase {
public:
    // Scene-configured.
    eng::GameObject* man1_hand1 = nullptr;
    eng::GameObject* man1_hand2 = nullptr;
    TweenAssistance* man1_voice = nullptr;
    std::vector<Man2Prop> man2Props;
    eng::GameObject* man2 = nullptr;
    eng::SpriteRenderer* pole1 = nullptr;
    eng::SpriteRef pole1BlankSp;
    std::vector<Flower2*> flowers;
    ItemObject* itemPot = nullptr;
    eng::Collider2D* flowerCollider = nullptr;

    // Run-time.
    bool hasBag = false;
    int currentMan2Num = 0;
    eng::RoutineHandle crTouchMan1;
    bool hasCleared = false;

    void TouchMan1();
    void SetMan2(bool poseChange);
    void JudgeClear();

    void Update() override;

private:
    void Prepare() override;
    void TouchItem(ItemObject* itemObj) override;
    void Timeline_1();
    void WaterUnderSpout();
    eng::Routine DoTouchMan1();
    eng::Routine DoClear();

    // Set from a cheer's start until its pose change: a cheer cut short by the next touch
    // still moves the pose on, so every touch counts once.
    bool m_posePending = false;
};
