#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../core/registry.h"
#include "../render/renderable.h"
#include "animation_state.h"
#include "skeleton.h"

namespace eng {

/// A scene field naming a skeleton file ("buddy" for assets/skeletons/buddy.json); a missing
/// or broken file fails the scene load with the skeleton file's own message.
struct SkeletonDataRef {
    std::shared_ptr<const SkeletonData> data;
};

template <>
struct FieldCodec<SkeletonDataRef> {
    static constexpr FieldKind kind = FieldKind::Custom;
    static void Read(SkeletonDataRef& out, const Json& v, LoadContext&);
    static FieldView View(SkeletonDataRef& v) { return FieldView::Text(v.data ? v.data->name : std::string()); }
};

/// A bone that stays on a scene object every frame (an IK target following a hand, a prop).
struct BoneTarget {
    static constexpr bool kIsRecord = true;
    std::string bone;
    GameObject* target = nullptr;
};

/// Plays and draws a skeleton. Each Update: the tracks advance by deltaTime x timeScale, the
/// animations pose the bones, bone targets move to their objects, onUpdateLocal runs (code
/// writes bones here), the world transforms and IK are solved, onUpdateWorld runs, and last
/// the state's listeners (Start, Event, Complete, ...) are called, so they read this frame's
/// bones. Unknown animation, skin or bone names log an error naming the skeleton and the
/// name, and return null or false.
class SkeletonAnimation : public Renderable {
public:
    SkeletonDataRef skeletonData;   // scene field "skeleton"
    std::string skin;               // "" for the default skin
    std::string animation;          // played on track 0 from the start, "" for none
    bool loop = true;
    /// Scales time for every track, on top of the game's time scale.
    float timeScale = 1;
    /// Cross-fade between animations without a pair mix; read when the skeleton is set up.
    float defaultMix = 0.2f;
    /// Multiplies every slot's colour.
    Color color;
    std::vector<BoneTarget> boneTargets;

    /// Sets up from a skeleton file by code (the object's scene field does the same).
    bool SetSkeleton(const std::string& name, std::string* error = nullptr);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Null until skeleton data is set.
    Skeleton* skeleton() const { return m_skeleton.get(); }
    AnimationState* state() const { return m_state.get(); }
    /// Counts set-ups: bones from an earlier one are gone.
    int generation() const { return m_generation; }

    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    TrackEntry* GetCurrent(int track) const;
    /// "" when the track is empty.
    const std::string& CurrentAnimationName(int track = 0) const;

    /// Switches skin by name; pair it with SetSlotsToSetupPose to show the skin's setup.
    bool SetSkin(const std::string& name);
    void SetSlotsToSetupPose();

    Bone* FindBone(const std::string& name) const;
    Slot* FindSlot(const std::string& name) const;
    IkConstraint* FindIkConstraint(const std::string& name) const;
    /// The bone follows the object's world position every frame; null stops it.
    void SetBoneTarget(const std::string& bone, GameObject* target);
    /// The bounding box a slot shows, in scene world. False when it shows none.
    bool BoundingPolygon(const std::string& slot, std::vector<Vec2>& worldPoints) const;

    /// One step of dt seconds (before timeScale): what Update does with deltaTime.
    void Advance(float dt);
    /// After the animations, before the world transforms: overrides bones for this frame.
    CallbackList<SkeletonAnimation&> onUpdateLocal;
    /// After the world transforms and IK.
    CallbackList<SkeletonAnimation&> onUpdateWorld;

    void Awake() override;
    void Update() override;
    void Draw(RenderContext& context) override;
    bool WorldBounds(Rect& out) const override;

private:
    void Initialize();
    void Pose();
    bool Ready(const char* what) const;

    struct Follow {
        Bone* bone;
        Handle<GameObject> target;
    };
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    std::vector<Follow> m_follows;
    int m_generation = 0;
};

/// Keeps its object on a bone: world position (depth kept) and rotation, every LateUpdate.
/// A collider on the object then moves with the body.
class BoneFollower : public Component {
public:
    /// Null: the nearest SkeletonAnimation on this object or above it.
    SkeletonAnimation* skeletonAnimation = nullptr;
    std::string bone;
    bool followPosition = true;
    bool followRotation = true;

    void Start() override;
    void LateUpdate() override { Follow(); }
    /// Moves now (after code posed the skeleton by hand).
    void Follow();

private:
    bool Resolve();
    Handle<Component> m_animation;
    int m_generation = -1;  // of the skeleton m_bone belongs to
    Bone* m_bone = nullptr;
    bool m_bound = false;
    bool m_failed = false;
};

}  // namespace eng
