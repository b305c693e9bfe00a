#pragma once
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "game/shell/Enums.h"

// A scene object the player can pick up into the item box. Picked-up items are deactivated,
// never destroyed: they stay objects of the stage scene and go with it.
class ItemObject : public eng::Component {
public:
    ItemType itemType = ItemType::None;
    // Shown in the box slot and the item panel; the object's own sprite when not set.
    eng::SpriteRef itemSp;
    // Shown while the item is carried; itemSp when not set.
    eng::SpriteRef itemDragSp;
    // Extra factor on the carried picture's scale.
    float dragImgScale = 1;

    void Awake() override;
    void Start() override;
};
