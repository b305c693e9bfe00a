/*
 * Finds the object a script names, trying three readings in order: an item type answered by the
 * game, a field path starting at a registered component type, and a path or name in the loaded
 * scenes. The field route picks a component with FindInstance and then follows the path with
 * WalkFields. The game plugs in its own answers through the setters, which fill callbacks shared
 * by the whole process; a callback that is not set gives a neutral answer.
 */
#include "targets.h"

#include <cctype>

#include "../core/registry.h"
#include "../core/runtime.h"

namespace eng {

namespace {

// Empty until the game sets them, so each use tests first: no resolver gives null, no drop offset
// gives nullopt, and no visibility check counts every object as visible.
std::function<GameObject*(const std::string&)> g_itemResolver;
std::function<bool(GameObject&)> g_visibility;
std::function<GameObject*(int)> g_slotResolver;
std::function<std::optional<Vec2>()> g_dropOffset;

// Prefers an active object over scene order: an active match in an older scene wins over an
// inactive one in a newer scene. The fallback is the first inactive match met, and is returned
// only after all scenes have been searched. Null means no live component of the type.
Component* FindInstance(const TypeInfo* type) {
    Component* fallback = nullptr;
    auto& scenes = Runtime::Current().scenes.scenes();
    // Newest scene first: the stage on top of the main scene.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        if ((*it)->isUnloading()) continue;
        Component* found = nullptr;
        (*it)->ForEachObject([&](GameObject& o) {
            // The visit goes on after a match, so later objects are skipped here to keep the first
            // one.
            if (found) return;
            for (auto& c : o.components()) {
                if (c->isDestroyed() || !c->typeInfo() || !c->typeInfo()->IsA(type)) continue;
                if (o.activeInHierarchy()) { found = c.get(); return; }
                if (!fallback) fallback = c.get();
            }
        });
        if (found) return found;
    }
    return fallback;
}

/// Walks ".field", "[i]" and ".sub" parts over a field view.
GameObject* WalkFields(const TypeInfo* type, Component* instance, const std::string& rest, const std::string& target,
                       std::string* error) {
    auto fail = [&](const std::string& m) -> GameObject* {
        if (error) *error = "target " + target + ": " + m;
        return nullptr;
    };
    size_t i = 0;
    auto readName = [&]() {
        size_t start = i;
        while (i < rest.size() && rest[i] != '.' && rest[i] != '[') ++i;
        return rest.substr(start, i - start);
    };
    // Example: for `slots[2].icon`, this reads `slots` and stops at the bracket; the loop then
    // takes element 2, steps over the dot, reads `icon` from that element's record, and ends with
    // i at the end of the text.
    std::string fieldName = readName();
    const FieldInfo* field = type->FindField(fieldName);
    if (!field) return fail(type->name + " has no field " + fieldName);
    FieldView view = field->view(FieldOwner{instance, nullptr});
    while (i < rest.size()) {
        if (rest[i] == '[') {
            size_t close = rest.find(']', i);
            if (close == std::string::npos) return fail("unclosed [");
            std::string indexText = rest.substr(i + 1, close - i - 1);
            i = close + 1;
            // Must come before view.size() is called: a view that is not a list has no size
            // function.
            if (!view.size) return fail(fieldName + " is not a list");
            size_t index = 0;
            try {
                // Throws when there are no digits or the number is too large; both end as a bad
                // index message.
                index = std::stoul(indexText);
            } catch (const std::exception&) {
                return fail("bad index [" + indexText + "]");
            }
            if (index >= view.size()) return fail(fieldName + " has " + std::to_string(view.size()) + " elements, no [" + indexText + "]");
            view = view.element(index);
        } else if (rest[i] == '.') {
            ++i;
            std::string sub = readName();
            if (!view.record) return fail(fieldName + " has no fields (it is not a record)");
            const FieldInfo* f = view.record->FindField(sub);
            if (!f) return fail(view.record->name + " has no field " + sub);
            fieldName = sub;
            // A nested field is read from the record the current view points at, not from the
            // component, so the component half of the owner is null.
            view = f->view(FieldOwner{nullptr, view.recordInstance});
        } else {
            return fail("cannot read \"" + rest.substr(i) + "\"");
        }
    }
    if (!view.object) return fail(fieldName + " does not name an object (it is empty or holds a value)");
    return view.object;
}

}  // namespace

GameObject* TargetResolver::Resolve(const std::string& target, std::string* error) {
    if (target.rfind("item:", 0) == 0) {
        std::string type = target.substr(5);
        GameObject* o = g_itemResolver ? g_itemResolver(type) : nullptr;
        if (!o && error) *error = "target " + target + ": no active pick-up of item type " + type;
        return o;
    }
    size_t dot = target.find('.');
    size_t slash = target.find('/');
    // A dot counts as a field separator only before the first slash, so `Panel/Icon.2` stays a
    // scene path. Without a slash, `Icon.2` still falls through to the scene lookup if `Icon` is
    // not a registered type.
    if (dot != std::string::npos && (slash == std::string::npos || slash > dot)) {
        std::string typeName = target.substr(0, dot);
        if (const TypeInfo* type = ComponentRegistry::Get().Find(typeName)) {
            Component* instance = FindInstance(type);
            if (!instance) {
                if (error) *error = "target " + target + ": no " + typeName + " in the loaded scenes";
                return nullptr;
            }
            return WalkFields(type, instance, target.substr(dot + 1), target, error);
        }
    }
    GameObject* o = Runtime::Current().scenes.Find(target);
    if (!o && error) *error = "target " + target + ": no object with that path or name in the loaded scenes";
    return o;
}

void TargetResolver::SetItemResolver(std::function<GameObject*(const std::string&)> resolver) {
    g_itemResolver = std::move(resolver);
}

void TargetResolver::SetSlotResolver(std::function<GameObject*(int)> resolver) { g_slotResolver = std::move(resolver); }

GameObject* TargetResolver::ResolveSlot(int slot) { return g_slotResolver ? g_slotResolver(slot) : nullptr; }

void TargetResolver::SetDropOffset(std::function<std::optional<Vec2>()> offset) { g_dropOffset = std::move(offset); }

std::optional<Vec2> TargetResolver::DropOffset() { return g_dropOffset ? g_dropOffset() : std::nullopt; }

void TargetResolver::SetVisibilityCheck(std::function<bool(GameObject&)> check) { g_visibility = std::move(check); }

bool TargetResolver::IsVisible(GameObject& object) { return !g_visibility || g_visibility(object); }

}  // namespace eng
