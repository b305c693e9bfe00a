#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/input/pointer.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace eng {
class Button;
class Image;
}  // namespace eng
class ItemController;
class ItemObject;

// One of the five item box slots on the main canvas, next to the slot's Button. It shows what
// the running stage's ItemController holds at the same index, pops or flies a new item in,
// opens the item panel on a tap, and carries the item onto the stage, where the collider under
// the drop point (160 px above the finger) and the controller decide what the drop does.
class ItemBoxBtn : public eng::Component,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler {
public:
    // The longer side of an item picture resting in a slot, in canvas units.
    static constexpr float maxW = 110;

    // Scene-configured.
    eng::Image* img = nullptr;
    eng::Image* dragImg = nullptr;
    // How a carried RedCard is drawn, so the stage shows through it.
    eng::BlendMode uiMultiplyMat = eng::BlendMode::Multiply;

    // From the object's name: the number after its first seven characters ("ItemBox3").
    int btnNum = 0;
    // The carried item has moved more than 3 px since the drag began: the tap that may follow
    // is no tap.
    bool isDraging = false;
    eng::Vec2 dragBeginPos;
    // The running stage's controller, taken when the box is switched on.
    ItemController* item = nullptr;
    float imgScale = 1;

    // Both pictures hidden, the button not interactable.
    void SetInit();
    // When a stage unloads: no pictures left, as at the start; a carry in progress is dropped
    // without telling the stage that is going away.
    void SetEmpty();
    void on_btn();
    // A carry in progress ends at once, for the controller too (see EndCarry).
    void off_btn();
    // Flies the slot's item in from a screen point, turned startAngleZ degrees.
    void MovePossessItem(eng::Vec2 startPos, float startAngleZ);
    // Pops the slot's item in (after the item panel for a new item closed).
    void PossessItem();
    // The carried picture; an empty sprite hides it. Does not show it.
    void ChangeDragImg(const eng::SpriteRef& sp);
    void HideItem();
    // Tap: the item panel for this slot.
    void touch_btn();

    void OnBeginDrag(eng::PointerEventData& e) override;
    void OnDrag(eng::PointerEventData& e) override;
    void OnEndDrag(eng::PointerEventData& e) override;

    // An item of this slot is being carried (from drag begin to its end or cut-off).
    bool isCarrying() const { return m_carrying; }
    // Screen offset from the finger to the drop point: 160 design pixels up, none while filming.
    eng::Vec2 DragOffset() const;
    // The item in this slot of the running stage, or null.
    ItemObject* SlotItem() const;
    // `item` while the stage that owns it is loaded, else null.
    ItemController* Item() const;

    // The slot whose item is being carried, if any, and its drop offset.
    static ItemBoxBtn* Carrying();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine DoPossessItem();
    eng::Routine DoMovePossessItem(eng::Vec2 startPos, float startAngleZ);
    eng::Button* Button() const;
    bool IsInteractable() const;
    // Sets the resting picture and returns its scale (maxW over the sprite's longer side).
    float ShowRestingImg(const eng::SpriteRef& sp);
    void PlaceDragImg(eng::Vec2 pointer);
    // The refusal cross, grown at a screen point and gone when it is full size.
    static void ShowCross(eng::Vec2 screen);
    // The carried picture back in the slot, and the controller told the drag is over.
    void EndCarry();

    eng::RoutineHandle m_possess;
    bool m_carrying = false;
    eng::BlendMode m_dragDefaultMat = eng::BlendMode::Normal;
    eng::Handle<eng::Component> m_itemLife;
};
