#pragma once
#include <functional>
#include <string>

namespace eng {

class GameObject;

/// Resolves a script TARGET: an object path or name in the loaded scenes, `Type.field`,
/// `Type.field[i]`, `Type.field[i].sub` through the component registry, or `item:TYPE`
/// through the game's resolver.
class TargetResolver {
public:
    /// Null with a message when nothing matches. Inactive objects are returned as they are:
    /// the caller decides whether that is a failure.
    static GameObject* Resolve(const std::string& target, std::string* error);
    /// The game answers `item:TYPE` (the active pick-up of that item type).
    static void SetItemResolver(std::function<GameObject*(const std::string& itemType)> resolver);
    /// Whether an object can be seen and touched (renderers may hide an active object).
    static void SetVisibilityCheck(std::function<bool(GameObject&)> check);
    static bool IsVisible(GameObject& object);
};

}  // namespace eng
