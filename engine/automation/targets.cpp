/*
 * Finds what a script's target string names in the running game: an object, or the value of a
 * field reached through type information. Each lookup makes a Walk, which decides between an item,
 * a field path and an object's path or name, then follows a field path part by part. References
 * met on the way are checked against the loaded scenes before they are read through, and an index
 * may be a target of its own, resolved by a nested Walk. Failures come back as an empty result,
 * with the reason in the caller's error string if one was given. Items, slots, the drop offset and
 * visibility are answered by callbacks that are set from outside and shared by all lookups.
 */
#include "targets.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "../core/runtime.h"
#include "excerpt.h"

namespace eng {

namespace {

// Each of these may be empty and is tested before use, because calling an empty std::function
// throws. Setting one replaces the one before.
std::function<GameObject*(const std::string&)> g_itemResolver;
std::function<bool(GameObject&)> g_visibility;
std::function<GameObject*(int)> g_slotResolver;
std::function<std::optional<Vec2>()> g_dropOffset;

// An index that is itself a field may hold a field index too; past this, the target loops.
constexpr int kMaxIndexDepth = 8;

// Prefers a component on an active object in any scene over an inactive one, even if the inactive
// one is in a newer scene. Only when no active one exists does it return the first inactive one
// met, or null if there is none.
Component* FindInstance(const TypeInfo* type) {
    Component* fallback = nullptr;
    auto& scenes = Runtime::Current().scenes.scenes();
    // Newest scene first: the stage on top of the main scene.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        if ((*it)->isUnloading()) continue;
        Component* found = nullptr;
        (*it)->ForEachObject([&](GameObject& o) {
            // The callback cannot end the walk from here, so once a match is found the remaining
            // calls return at once and the first match stands.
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

// Raw references may outlive what they named (a panel keeps the controller of a stage that
// has since unloaded): only what a loaded scene still holds is read.
bool IsLive(const void* thing, bool component) {
    // thing may point to freed memory, so it is only compared by address and never read through.
    // The price is a walk over the objects of the loaded scenes for each reference checked.
    bool found = false;
    for (auto& scene : Runtime::Current().scenes.scenes()) {
        scene->ForEachObject([&](GameObject& o) {
            if (found) return;
            if (!component) {
                found = &o == thing && !o.isDestroyed();
                return;
            }
            for (auto& c : o.components())
                if (c.get() == thing && !c->isDestroyed()) found = true;
        });
        if (found) return true;
    }
    return false;
}

// Lives only for the length of one lookup: it refers to the caller's target and error without
// copying them. depth is 0 for the script's own target and grows by one for each index that is
// itself a target.
struct Walk {
    const std::string& target;
    std::string* error;
    int depth;

    // Returns nullopt so that a function with any optional result can write `return Fail(...)`.
    // Settle returns a bool and so calls it as a plain statement.
    std::nullopt_t Fail(const std::string& message) const {
        if (error) *error = "target " + Excerpt(target) + ": " + message;
        return std::nullopt;
    }

    // The position of the ']' that closes the '[' at open, nested brackets skipped.
    static size_t Closing(const std::string& s, size_t open) {
        // For `a[b[1]].c` with open at 1 the level goes 1, 2, 1, 0, which gives position 6, the
        // outer bracket.
        int level = 0;
        for (size_t i = open; i < s.size(); ++i) {
            if (s[i] == '[') ++level;
            else if (s[i] == ']' && --level == 0) return i;
        }
        return std::string::npos;
    }

    std::optional<size_t> Index(const std::string& text) const {
        size_t index = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
        if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return index;
        // Text that starts with a digit or '-' was meant as a number, so "3x", "-1" or one too
        // large for size_t is refused here and not looked up as a field.
        if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')
            return Fail("bad index [" + Excerpt(text) + "]: a whole number 0 or more, or a field that holds one");
        // An index named by a field: the game's own choice, such as the window it picked.
        if (depth >= kMaxIndexDepth) return Fail("indices nest too deep");
        // The nested walk writes to its own string, so that the final message names the outer
        // target first and then the reason its index failed.
        std::string why;
        std::optional<FieldView> value = Walk{text, &why, depth + 1}.Resolve();
        if (!value) return Fail("index [" + Excerpt(text) + "]: " + why);
        // The field must hold exactly one number, whole and not negative: 2 passes, 2.5 and -1 do
        // not. The kind is tested as well, so a field of another kind is refused even if it
        // happens to hold 2.
        const bool whole = value->numbers.size() == 1 && value->numbers[0] >= 0 && std::floor(value->numbers[0]) == value->numbers[0];
        if (!whole || (value->kind != FieldKind::Int && value->kind != FieldKind::Enum))
            return Fail("index [" + Excerpt(text) + "] holds " + (value->text.empty() ? "no number" : Excerpt(value->text)) +
                        ", not an index");
        return size_t(value->numbers[0]);
    }

    // A reference read off a field: nothing, something alive, or a failure for what is gone.
    bool Settle(FieldView& view, const std::string& fieldName) const {
        // An empty reference passes, since it is a value that can be read; it becomes an error
        // only if the path goes on through it.
        if (view.kind == FieldKind::ComponentRef && view.component) {
            if (!IsLive(view.component, true)) {
                Fail(fieldName + " refers to a component that is gone (its scene was unloaded)");
                return false;
            }
            // Only after the check above may the component be read. Storing its object here lets
            // Fields go on to the object's other components and lets TargetResolver::Resolve
            // return it.
            view.object = &view.component->gameObject();
        } else if (view.object && !IsLive(view.object, false)) {
            Fail(fieldName + " refers to an object that is gone (its scene was unloaded)");
            return false;
        }
        return true;
    }

    // Walks ".field", "[i]" and ".sub" parts from the type's first field.
    std::optional<FieldView> Fields(const TypeInfo* type, FieldOwner owner, const std::string& rest) const {
        // i is the reading position, shared with readName. In `rows[2].size.x` the walk reads
        // rows, takes element 2, then size, then x. view is the value reached so far and fieldName
        // the last name read, for messages.
        size_t i = 0;
        auto readName = [&]() {
            size_t start = i;
            while (i < rest.size() && rest[i] != '.' && rest[i] != '[') ++i;
            return rest.substr(start, i - start);
        };
        std::string fieldName = readName();
        const FieldInfo* field = type->FindField(fieldName);
        if (!field) return Fail(type->name + " has no field " + Excerpt(fieldName));
        FieldView view = field->view(owner);
        if (!Settle(view, fieldName)) return std::nullopt;
        while (i < rest.size()) {
            if (rest[i] == '[') {
                size_t close = Closing(rest, i);
                if (close == std::string::npos) return Fail("unclosed [");
                std::string indexText = rest.substr(i + 1, close - i - 1);
                i = close + 1;
                // Comes before the index is resolved, so a value that is not a list is reported as
                // such even if the index is wrong too.
                if (!view.size) return Fail(fieldName + " is not a list");
                std::optional<size_t> index = Index(indexText);
                if (!index) return std::nullopt;
                // element is called only with an index in range: a list of 3 takes 0 to 2.
                if (*index >= view.size())
                    return Fail(fieldName + " has " + std::to_string(view.size()) + " elements, no [" + std::to_string(*index) + "]");
                view = view.element(*index);
                if (!Settle(view, fieldName)) return std::nullopt;
            } else if (rest[i] == '.') {
                ++i;
                std::string sub = readName();
                const FieldInfo* f = nullptr;
                if (view.record) {
                    f = view.record->FindField(sub);
                    if (!f) return Fail(view.record->name + " has no field " + Excerpt(sub));
                    // A record is not a component, so its fields are read from the record's own
                    // instance and the component part of the owner stays null.
                    view = f->view(FieldOwner{nullptr, view.recordInstance});
                } else if (view.object) {
                    // A reference leads on to the fields of the component it names, else to
                    // the one component on its object that has such a field (a ball's
                    // rectangle to the ball's own stageNum).
                    Component* owner = view.component;
                    f = owner && owner->typeInfo() ? owner->typeInfo()->FindField(sub) : nullptr;
                    if (!f) {
                        std::string found;
                        for (auto& c : view.object->components()) {
                            const FieldInfo* other = c->isDestroyed() || !c->typeInfo() ? nullptr : c->typeInfo()->FindField(sub);
                            if (!other) continue;
                            // Two components with the same field are an error and not a silent
                            // choice of the first, which would depend on the order of components.
                            if (f) return Fail(fieldName + ": both " + found + " and " + c->typeInfo()->name + " have a field " + Excerpt(sub));
                            f = other;
                            owner = c.get();
                            found = c->typeInfo()->name;
                        }
                    }
                    if (!f) {
                        const std::string what = view.component && view.component->typeInfo() ? view.component->typeInfo()->name
                                                                                               : fieldName;
                        return Fail(what + " has no field " + Excerpt(sub) + ", nor has any component on " + view.object->name());
                    }
                    // owner is by now the component that has the field, which may be another one
                    // on the same object than the reference named.
                    view = f->view(FieldOwner{owner, nullptr});
                } else if (view.kind == FieldKind::ComponentRef || view.kind == FieldKind::ObjectRef) {
                    // Settle fills in the object of each live reference and stops at one that is
                    // gone, so a reference without an object here is an empty one.
                    return Fail(fieldName + " is empty, so it has no field " + Excerpt(sub));
                } else {
                    return Fail(fieldName + " has no fields (it is not a record or a component)");
                }
                fieldName = sub;
                if (!Settle(view, fieldName)) return std::nullopt;
            } else {
                // Reached only after a ']', as in `rows[1]x`, because readName itself stops at
                // '.', '[' or the end.
                return Fail("cannot read \"" + Excerpt(rest.substr(i)) + "\"");
            }
        }
        return view;
    }

    std::optional<FieldView> Resolve() const {
        if (target.rfind("item:", 0) == 0) {
            std::string type = target.substr(5);
            GameObject* o = g_itemResolver ? g_itemResolver(type) : nullptr;
            if (!o) return Fail("no active pick-up of item type " + Excerpt(type));
            return FieldView::Object(o);
        }
        size_t dot = target.find('.');
        size_t slash = target.find('/');
        size_t bracket = target.find('[');
        // The first dot marks a field path only if no slash or bracket comes before it.
        // `Stage/Ball.1` is therefore an object's path, while in `Panel.rows[a/b]` the slash comes
        // too late to matter.
        if (dot != std::string::npos && (slash == std::string::npos || slash > dot) && (bracket == std::string::npos || bracket > dot)) {
            std::string typeName = target.substr(0, dot);
            ComponentRegistry& registry = ComponentRegistry::Get();
            // Static fields belong to no instance, so the owner is empty and no scene is searched.
            // If neither lookup knows the name, control falls through to the search by object
            // name, which may contain a dot.
            if (const TypeInfo* statics = registry.FindStatic(typeName)) return Fields(statics, FieldOwner{}, target.substr(dot + 1));
            if (const TypeInfo* type = registry.Find(typeName)) {
                Component* instance = FindInstance(type);
                if (!instance) return Fail("no " + typeName + " in the loaded scenes");
                return Fields(type, FieldOwner{instance, nullptr}, target.substr(dot + 1));
            }
        }
        if (GameObject* o = Runtime::Current().scenes.Find(target)) return FieldView::Object(o);
        // dot is npos when the target has none; the min then makes the message quote the whole
        // target.
        return Fail("no object with that path or name in the loaded scenes, and no component type " +
                    Excerpt(target.substr(0, std::min(dot, target.size()))));
    }
};

}  // namespace

std::optional<FieldView> TargetResolver::ResolveValue(const std::string& target, std::string* error) {
    return Walk{target, error, 0}.Resolve();
}

// Succeeds for an object and also for a field that refers to one, or to a component, whose object
// is then returned. On failure the message says what the target holds, with lists tested first.
GameObject* TargetResolver::Resolve(const std::string& target, std::string* error) {
    std::optional<FieldView> view = ResolveValue(target, error);
    if (!view) return nullptr;
    if (view->object) return view->object;
    if (error) {
        std::string held = view->size ? "a list of " + std::to_string(view->size()) + " elements"
                           : view->record ? "a record"
                           : view->kind == FieldKind::ObjectRef || view->kind == FieldKind::ComponentRef ? "nothing"
                                                                                                         : "the value " + Excerpt(view->text);
        *error = "target " + Excerpt(target) + ": does not name an object (it holds " + held + ")";
    }
    return nullptr;
}

void TargetResolver::SetItemResolver(std::function<GameObject*(const std::string&)> resolver) {
    g_itemResolver = std::move(resolver);
}

void TargetResolver::SetSlotResolver(std::function<GameObject*(int)> resolver) { g_slotResolver = std::move(resolver); }

// Null covers both a missing resolver and one that finds nothing.
GameObject* TargetResolver::ResolveSlot(int slot) { return g_slotResolver ? g_slotResolver(slot) : nullptr; }

void TargetResolver::SetDropOffset(std::function<std::optional<Vec2>()> offset) { g_dropOffset = std::move(offset); }

std::optional<Vec2> TargetResolver::DropOffset() { return g_dropOffset ? g_dropOffset() : std::nullopt; }

void TargetResolver::SetVisibilityCheck(std::function<bool(GameObject&)> check) { g_visibility = std::move(check); }

// With no check set, everything counts as visible, so lookups work before the game has supplied
// one.
bool TargetResolver::IsVisible(GameObject& object) { return !g_visibility || g_visibility(object); }

}  // namespace eng
