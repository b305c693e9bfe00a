#pragma once
#include <memory>
#include <string>

#include "registry.h"
#include "scene.h"

namespace eng {

/// Builds scenes and prefab instances from JSON files in the asset folders.
///
/// An object is {"name", "active", "tag", "layer", "position", "rotation", "scale",
/// "components": [{"type": T, "enabled": b, field: value...}], "children": [...]},
/// or {"prefab": P, ...} for an instance of assets/prefabs/P.json whose keys override the
/// prefab root's (a component entry of a type the root already has sets fields on it).
/// A scene file holds one root object. References are paths from the file's root
/// object ("" is the root itself; "/Scene/Root/Path" reaches other loaded scenes).
/// Keys starting with "_" are comments.
class SceneLoader {
public:
    /// Null on error, with the message naming the file, the object path and the field.
    static std::unique_ptr<Scene> LoadScene(const std::string& name, std::string* error);
    /// Parses scene text directly (tests); fileLabel names it in messages.
    static std::unique_ptr<Scene> ParseScene(const std::string& sceneName, const std::string& text,
                                             const std::string& fileLabel, std::string* error);
    /// A live instance of a prefab under parent (or a root of scene). Null on error.
    static GameObject* Instantiate(const std::string& prefab, Transform* parent, Scene* scene, std::string* error);
};

}  // namespace eng
