#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

// One limb of the posing gymnast: the bone its IK reaches for and the colour it is sent to.
struct GymnastTarget {
    static constexpr bool kIsRecord = true;
    // Name of the limb's aiming bone, a child of the skeleton's root.
    std::string target;
    // Its local position when the stage began.
    eng::Vec2 startPos;
    // -1: the limb's circle is empty; else the colour number 0..3.
    int colorNum = -1;
};

// The gymnast in front of the spotted wall: each limb reaches for the spot of the colour put
// in its circle, and her body turns and rises to match the way the four limbs pull.
class CharaGymnast4 : public eng::Component {
public:
    // The coloured spots on the wall, index = colour number. Spots 0 and 1 also give the
    // heights her body rises to.
    std::vector<eng::GameObject*> points;
    // Left hand, right hand, left foot, right foot.
    std::vector<GymnastTarget> targets;
    // Name of the skeleton's body bone (origin at her hips).
    std::string bodyBone;
    float startBodyRot = 0;
    eng::Vec2 startBodyPos;
    eng::SkeletonAnimation* anim = nullptr;
    // Called whenever the limbs match a winning pose; may be empty.
    std::function<void()> completedAction;
    std::vector<float> shifts{-1, 1};
    float bodyY_Top = 0, bodyY_Mid = 0, bodyY_Btm = 0, bodyY_Btm2 = 0;
    // Sideways body offset, skeleton units.
    float bodyX_Dis = 36;

    // Where the body bone is headed for a set of limb colours (local rotation, local position).
    struct BodyGoal {
        float rotation;
        eng::Vec2 position;
    };
    BodyGoal GoalOf(const std::array<int, 4>& colorNums) const;
    // The limb colours the gymnast holds now.
    std::array<int, 4> colorNums() const;
    // Body rotation and position she has reached so far.
    float bodyRotation() const { return m_bodyRot; }
    eng::Vec2 bodyPosition() const { return m_bodyPos; }

    void ChangeTarget(int targetType, int colorNum);
    void RemoveTarget(int targetType);
    void JudgeClear();
    // 9 matches any colour.
    bool IsTargetState(int handL, int handR, int footL, int footR) const;
    static bool IsWinning(const std::array<int, 4>& colorNums);
    void Init(std::function<void()> completedAction);
    void AnimationIdle();
    void AnimationHit();
    static int WallShift(int colorNum);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Pose(eng::SkeletonAnimation& skeleton);
    void FirstFrame(eng::SkeletonAnimation& skeleton);
    // A spot's place in the skeleton's space.
    eng::Vec2 SkeletonPoint(const eng::GameObject* point) const;

    eng::Handle<eng::Component> m_anim;
    int m_listener = 0;
    bool m_started = false;
    float m_bodyRot = 0;
    eng::Vec2 m_bodyPos;
    std::vector<eng::Vec2> m_targetPos;
};
