#include "ItemObject.h"

#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

ENG_REGISTER(ItemObject, [](auto& t) {
    t.Field("itemType", &ItemObject::itemType)
        .Field("itemSp", &ItemObject::itemSp)
        .Field("itemDragSp", &ItemObject::itemDragSp)
        .Field("dragImgScale", &ItemObject::dragImgScale);
});

void ItemObject::Start() {
    if (!itemSp)
        if (auto* renderer = GetComponent<eng::SpriteRenderer>()) itemSp = renderer->sprite;
    if (!itemDragSp) itemDragSp = itemSp;
}
