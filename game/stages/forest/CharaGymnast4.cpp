/*
 * Poses a gymnast by moving skeleton bones toward goals set by four colour numbers, one per limb.
 * ChangeTarget stores a colour and at once has JudgeClear test the set, while Pose, hooked into
 * the skeleton's update by Start, eases the body and limbs over the following frames. A win
 * therefore depends on the stored colours, not on where the bones have got to. The first Pose call
 * records the rest pose and the heights that GoalOf builds on.
 */
#include "CharaGymnast4.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/render/renderable.h"

ENG_REGISTER_RECORD(GymnastTarget, [](auto& r) { r.Field("target", &GymnastTarget::target)
        .State("startPos", &GymnastTarget::startPos)
        .State("colorNum", &GymnastTarget::colorNum); });

ENG_REGISTER(CharaGymnast4, [](auto& t) {
    t.Field("points", &CharaGymnast4::points)
        .Field("targets", &CharaGymnast4::targets)
        .Field("bodyBone", &CharaGymnast4::bodyBone)
        .Field("bodyX_Dis", &CharaGymnast4::bodyX_Dis)
        .Handler("AnimationIdle", &CharaGymnast4::AnimationIdle)
        .Handler("AnimationHit", &CharaGymnast4::AnimationHit)
        .State("startBodyRot", &CharaGymnast4::startBodyRot)
        .State("startBodyPos", &CharaGymnast4::startBodyPos)
        .State("anim", &CharaGymnast4::anim)
        .State("completedAction", &CharaGymnast4::completedAction)
        .State("shifts", &CharaGymnast4::shifts)
        .State("bodyY_Top", &CharaGymnast4::bodyY_Top)
        .State("bodyY_Mid", &CharaGymnast4::bodyY_Mid)
        .State("bodyY_Btm", &CharaGymnast4::bodyY_Btm)
        .State("bodyY_Btm2", &CharaGymnast4::bodyY_Btm2);
});

namespace {

constexpr int kLimbs = 4;
constexpr int kAny = 9;

}  // namespace

void CharaGymnast4::Awake() {
    anim = GetComponent<eng::SkeletonAnimation>();
    if (!anim) {
        eng::Log::Error("CharaGymnast4 on ", gameObject().Path(), ": no SkeletonAnimation on the object");
        return;
    }
    m_anim = anim->handle();
}

void CharaGymnast4::Start() {
    if (!m_anim) return;
    if (points.size() != kLimbs || targets.size() != kLimbs)
        eng::Log::Error("CharaGymnast4 on ", gameObject().Path(), ": needs 4 points and 4 targets, has ", points.size(),
                        " and ", targets.size());
    // The pose is written after the animations and before IK, so the limbs bend to it.
    m_listener = anim->onUpdateLocal.Add([this](eng::SkeletonAnimation& skeleton) { Pose(skeleton); });
}

void CharaGymnast4::OnDestroy() {
    if (m_anim && m_listener) anim->onUpdateLocal.Remove(m_listener);
    m_listener = 0;
}

void CharaGymnast4::Init(std::function<void()> action) { completedAction = std::move(action); }

void CharaGymnast4::AnimationIdle() {
    if (m_anim) anim->SetAnimation(0, "idle", false);
}

void CharaGymnast4::AnimationHit() {
    if (m_anim) anim->SetAnimation(1, "hit", true);
}

int CharaGymnast4::WallShift(int colorNum) {
    if (colorNum == 0 || colorNum == 1) return -1;
    if (colorNum == 2 || colorNum == 3) return 1;
    return 0;
}

std::array<int, 4> CharaGymnast4::colorNums() const {
    // Missing targets stay -1, so a limb that was never configured counts as empty in the pose and
    // in judging.
    std::array<int, 4> out{-1, -1, -1, -1};
    for (size_t i = 0; i < out.size() && i < targets.size(); ++i) out[i] = targets[i].colorNum;
    return out;
}

void CharaGymnast4::ChangeTarget(int targetType, int colorNum) {
    if (targetType < 0 || targetType >= int(targets.size())) return;
    targets[size_t(targetType)].colorNum = colorNum;
    JudgeClear();
}

// Emptying a limb can win too, so it is judged as well: {3, 0, -1, 2} fails, and taking the left
// hand off gives {-1, 0, -1, 2}, which passes.
void CharaGymnast4::RemoveTarget(int targetType) { ChangeTarget(targetType, -1); }

void CharaGymnast4::JudgeClear() {
    if (IsWinning(colorNums()) && completedAction) completedAction();
}

bool CharaGymnast4::IsTargetState(int handL, int handR, int footL, int footR) const {
    const std::array<int, 4> want{handL, handR, footL, footR};
    const std::array<int, 4> have = colorNums();
    for (size_t i = 0; i < want.size(); ++i)
        if (want[i] != kAny && want[i] != have[i]) return false;
    return true;
}

// Sideways, one way or the other: a hand on the near spot and a foot on the far one, with the
// free limbs empty or on the spots that keep her straight.
bool CharaGymnast4::IsWinning(const std::array<int, 4>& c) {
    auto either = [](int v, int a, int b) { return v == a || v == b; };
    const int hL = c[0], hR = c[1], fL = c[2], fR = c[3];
    // The left hand must hold 2 with a foot on 0, or the right hand 0 with a foot on 2. {-1, 0,
    // -1, 2} and {1, 0, 3, 2} both match the first line; {2, 0, -1, 2} matches none.
    return (either(hL, -1, 1) && hR == 0 && either(fL, -1, 3) && fR == 2) ||
           (hL == 2 && either(hR, -1, 3) && fL == 0 && either(fR, -1, 1)) ||
           (hL == 2 && either(hR, -1, 3) && either(fL, -1, 1) && fR == 0) ||
           (either(hL, -1, 1) && hR == 0 && fL == 2 && either(fR, -1, 3));
}

CharaGymnast4::BodyGoal CharaGymnast4::GoalOf(const std::array<int, 4>& c) const {
    const int hL = WallShift(c[0]), hR = WallShift(c[1]), fL = WallShift(c[2]), fR = WallShift(c[3]);
    // Each sum runs from -2 to 2. A sum of 0 can mean both limbs empty or one on each side, and a
    // product of -1 picks out the second.
    const int A = hL + hR, C = fL + fR;
    const bool handsCrossed = hL * hR == -1;
    const bool feetCrossed = fL * fR == -1;
    const float dis = bodyX_Dis;
    BodyGoal goal{startBodyRot, startBodyPos};
    auto add = [&goal](float rotation, float x, float y) {
        goal.rotation += rotation;
        goal.position += eng::Vec2{x, y};
    };
    // Rows are written once and mirrored by the sign s, and at most one is applied. A nonzero C
    // fits one sign only, so continue is enough there; with C at 0 the same limbs can fit under
    // both signs, and without break the offsets would be added twice. When no row fits, the
    // starting pose stands.
    for (float fs : shifts) {
        const int s = int(fs);
        if (C == 2 * s && (A == -2 * s || A == -s)) { add(90 * fs, -fs * dis, bodyY_Mid); continue; }
        if (C == 2 * s && A == 0) { add(110 * fs, fs * dis, bodyY_Btm); continue; }
        // Right hand on 0 and right foot on 2, the rest empty, give A = -1 and C = 1. Nothing fits
        // at s = -1; at s = 1 this row turns her by 90 degrees and shifts her by -36 when
        // bodyX_Dis is 36.
        if (C == s && (A == -2 * s || A == -s)) { add(90 * fs, -fs * dis, bodyY_Mid); continue; }
        if (C == s && A == s) { add(-30 * fs, 2.5f * fs * dis, bodyY_Mid); continue; }
        if (C == s && A == 0) { add(70 * fs, fs * dis, bodyY_Btm); continue; }
        if (feetCrossed && A == -s) { add(10 * fs, -fs * dis, bodyY_Btm2); break; }
        if (feetCrossed && A == s) { add(-10 * fs, fs * dis, bodyY_Btm2); break; }
        if (feetCrossed && A == 0) { add(0, 0, bodyY_Btm2); break; }
        if (C == 0 && A == -2 * s) { add(80 * fs, -fs * dis, bodyY_Mid); break; }
        if (C == 0 && A == -s) { add(60 * fs, -fs * dis, bodyY_Mid); break; }
        if (C == 0 && A == s) { add(-60 * fs, fs * dis, bodyY_Mid); break; }
        if (handsCrossed && C == 0) { add(0, 0, bodyY_Mid); break; }
    }
    return goal;
}

eng::Vec2 CharaGymnast4::SkeletonPoint(const eng::GameObject* point) const {
    if (!point) return {};
    const eng::Vec3 world = point->transform().position();
    return transform().InverseTransformPoint(eng::Vec2{world.x, world.y}) / eng::kWorldUnitsPerCanvasUnit;
}

void CharaGymnast4::FirstFrame(eng::SkeletonAnimation& skeleton) {
    m_started = true;
    m_targetPos.clear();
    for (GymnastTarget& t : targets) {
        eng::Bone* bone = skeleton.FindBone(t.target);
        t.startPos = bone ? eng::Vec2{bone->x, bone->y} : eng::Vec2{};
        // Colours given before the first pose are dropped here, so each limb starts out empty.
        t.colorNum = -1;
        m_targetPos.push_back(t.startPos);
    }
    if (eng::Bone* body = skeleton.FindBone(bodyBone)) {
        startBodyRot = body->rotation;
        startBodyPos = {body->x, body->y};
    }
    m_bodyRot = startBodyRot;
    m_bodyPos = startBodyPos;
    if (points.size() < 2) return;
    // The body bone hangs from the skeleton's root, so a spot's height in skeleton space is
    // measured from the same origin as the bone's own position.
    const float top = SkeletonPoint(points[0]).y - startBodyPos.y;
    const float bottom = SkeletonPoint(points[1]).y - startBodyPos.y;
    bodyY_Top = top;
    bodyY_Btm = bottom;
    bodyY_Mid = (top + bottom) * 0.5f;
    // With spots at 200 and 100 above the body's start, the middle is 150 and this is 100 + (100 -
    // 150) * 1.1 = 45, a little more than half the gap below the lower spot.
    bodyY_Btm2 = bottom + (bottom - bodyY_Mid) * 1.1f;
}

void CharaGymnast4::Pose(eng::SkeletonAnimation& skeleton) {
    if (!m_started) FirstFrame(skeleton);
    const BodyGoal goal = GoalOf(colorNums());
    // Frame-rate dependent on purpose: the pose settles in a few frames at any speed.
    const float t = std::min(eng::Time::deltaTime() * 20, 1.0f);
    // At 60 frames a second t is about 1/3, so a third of what is left is covered each frame. From
    // 0.05 s a frame upward t is 1 and the pose lands on its goal without passing it.
    m_bodyRot += eng::DeltaAngle(m_bodyRot, goal.rotation) * t;
    m_bodyPos = eng::Vec2::Lerp(m_bodyPos, goal.position, t);
    if (eng::Bone* body = skeleton.FindBone(bodyBone)) {
        body->rotation = m_bodyRot;
        body->x = m_bodyPos.x;
        body->y = m_bodyPos.y;
    }
    for (size_t i = 0; i < targets.size() && i < m_targetPos.size(); ++i) {
        const GymnastTarget& limb = targets[i];
        const bool onSpot = limb.colorNum >= 0 && limb.colorNum < int(points.size());
        // The spot is looked up again each frame, so a limb follows a spot that moves; -1 or a
        // number with no spot sends it back to its first place.
        const eng::Vec2 to = onSpot ? SkeletonPoint(points[size_t(limb.colorNum)]) : limb.startPos;
        m_targetPos[i] = eng::Vec2::Lerp(m_targetPos[i], to, t);
        if (eng::Bone* bone = skeleton.FindBone(limb.target)) {
            bone->x = m_targetPos[i].x;
            bone->y = m_targetPos[i].y;
        }
    }
}
