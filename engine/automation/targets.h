#pragma once
#include <functional>
#include <optional>
#include <string>

#include "../core/math.h"
#include "../core/registry.h"

namespace eng {

class GameObject;

/// Resolves a script TARGET: an object path or name in the loaded scenes, `Type.field`,
/// `Type.field[i]`, `Type.field[i].sub` through the component registry, or `item:TYPE`
/// through the game's resolver. A field that refers to a component leads on to that
/// component's own fields (`ScIndex.scStage.stageInteractable`), and an index may itself be
/// a field (`ScStageA10.wins[ScStageA10.nextWindow]`). A static class registered with
/// ENG_REGISTER_STATIC is read the same way (`Common.clearedStageNum`).
class TargetResolver {
public:
    /// Null with a message when nothing matches. Inactive objects are returned as they are:
    /// the caller decides whether that is a failure.
    static GameObject* Resolve(const std::string& target, std::string* error);
    /// What a target reads as: a field's value, list or record, or for an object path its
    /// object. Nullopt with a message when nothing matches.
    static std::optional<FieldView> ResolveValue(const std::string& target, std::string* error);
    /// The game answers `item:TYPE` (the active pick-up of that item type).
    static void SetItemResolver(std::function<GameObject*(const std::string& itemType)> resolver);
    /// The game's item box: the object of slot n (`slot N`), null when there is none. The
    /// runner asks here unless it was given a resolver of its own.
    static void SetSlotResolver(std::function<GameObject*(int slot)> resolver);
    static GameObject* ResolveSlot(int slot);
    /// While the pointer carries an item from the box, the screen offset from the finger to
    /// the point the box drops it at; nullopt when nothing is carried. Set by the game.
    static void SetDropOffset(std::function<std::optional<Vec2>()> offset);
    static std::optional<Vec2> DropOffset();
    /// Whether an object can be seen and touched (renderers may hide an active object).
    static void SetVisibilityCheck(std::function<bool(GameObject&)> check);
    static bool IsVisible(GameObject& object);
};

}  // namespace eng
