#include "ItemObject.h"

#include "engine/automation/targets.h"
#include "engine/core/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

ENG_REGISTER(ItemObject, [](auto& t) {
    t.Field("itemType", &ItemObject::itemType)
        .Field("itemSp", &ItemObject::itemSp)
        .Field("itemDragSp", &ItemObject::itemDragSp)
        .Field("dragImgScale", &ItemObject::dragImgScale);
});

namespace {

// Scenario scripts name a pick-up by its kind ("tap item:Soda"): the active one, newest
// scene first. Installed by the first item that wakes, so it exists whenever an item does.
void InstallItemTargets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    eng::TargetResolver::SetItemResolver([](const std::string& itemType) -> eng::GameObject* {
        const auto& scenes = eng::Runtime::Current().scenes.scenes();
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
            eng::GameObject* found = nullptr;
            (*scene)->ForEachObject([&](eng::GameObject& object) {
                if (found || !object.activeInHierarchy()) return;
                if (auto* item = object.GetComponent<ItemObject>(); item && ToString(item->itemType) == itemType)
                    found = &object;
            });
            if (found) return found;
        }
        return nullptr;
    });
}

}  // namespace

void ItemObject::Awake() { InstallItemTargets(); }

void ItemObject::Start() {
    if (!itemSp)
        if (auto* renderer = GetComponent<eng::SpriteRenderer>()) itemSp = renderer->sprite;
    if (!itemDragSp) itemDragSp = itemSp;
}
