/*
 * Runs one slot of the item box: it shows the item at rest, lets the player carry it, and tests
 * what lies under the drop point. A slot finds its item by number in the stage's ItemController,
 * which on_btn binds; before that, or once the controller is gone, the slot acts as empty. A carry
 * starts in OnBeginDrag, which tells the controller, and ends in OnEndDrag or EndCarry, which tell
 * it too; SetEmpty alone drops it silently. The pop and the flight into the slot share one routine
 * handle. Static hooks let other classes reach a slot by index.
 */
#include "ItemBoxBtn.h"

#include <algorithm>
#include <string>

#include "ItemController.h"
#include "ItemObject.h"
#include "ItemPanel.h"
#include "RunningStage.h"
#include "engine/automation/targets.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shell/ScIndex.h"

ENG_REGISTER(ItemBoxBtn, [](auto& t) {
    t.Field("img", &ItemBoxBtn::img)
        .Field("dragImg", &ItemBoxBtn::dragImg)
        .Field("uiMultiplyMat", &ItemBoxBtn::uiMultiplyMat)
        .Handler("touch_btn", &ItemBoxBtn::touch_btn)
        .State("maxW", [](ItemBoxBtn&) { return ItemBoxBtn::maxW; })
        .State("btnNum", &ItemBoxBtn::btnNum)
        .State("isDraging", &ItemBoxBtn::isDraging)
        .State("dragBeginPos", &ItemBoxBtn::dragBeginPos)
        // Through the life handle: the stage that owned the controller may have gone.
        .State("item", &ItemBoxBtn::Item)
        .State("imgScale", &ItemBoxBtn::imgScale);
});

namespace {

// The name's first seven characters are the slot's kind ("ItemBox"), the rest its number.
constexpr size_t kNamePrefixLength = 7;
// Design pixels: the drop point sits above the finger so the finger does not hide it.
constexpr float kDropOffset = 160;
// Design pixels a carried item moves before a tap that follows stops counting as one.
constexpr float kTapSlop = 3;
// The cast reaches well past everything the camera shows.
constexpr float kDropRayLength = 10;

// The slot that installed the shared hooks last. Only its destruction removes them, so an older
// slot that is destroyed later cannot take away the hooks of a newer one.
ItemBoxBtn* s_hookOwner = nullptr;

ItemBoxBtn* Slot(int index) {
    ScIndex* main = ScIndex::instance;
    if (!main || index < 0 || index >= int(main->itemBoxBtns.size())) return nullptr;
    return main->itemBoxBtns[size_t(index)];
}

void Show(eng::Image* image, bool show) {
    if (image) image->gameObject().SetActive(show);
}

// Reads through the sprite reference, so callers check that a sprite is there first.
float LongerSide(const eng::SpriteRef& sp) { return std::max(sp->size.x, sp->size.y); }

// The item panel, the item controller and the automation runner reach the slots by index.
void InstallHooks(ItemBoxBtn* owner) {
    s_hookOwner = owner;
    // The hooks look the slot up at each call instead of capturing one, so they follow the hub's
    // current list, and a bad index ends in a warning.
    ItemPanel::possessItemHook = [](int index) {
        if (ItemBoxBtn* slot = Slot(index)) slot->PossessItem();
        else eng::Log::Warn("ItemBoxBtn: no item box slot ", index, " to pop the item into");
    };
    ItemController::movePossessItemHook = [](int index, eng::Vec2 screenPoint, float angleZ) {
        if (ItemBoxBtn* slot = Slot(index)) slot->MovePossessItem(screenPoint, angleZ);
        else eng::Log::Warn("ItemBoxBtn: no item box slot ", index, " to fly the item into");
    };
    eng::TargetResolver::SetSlotResolver([](int index) -> eng::GameObject* {
        ItemBoxBtn* slot = Slot(index);
        return slot ? &slot->gameObject() : nullptr;
    });
    eng::TargetResolver::SetDropOffset([]() -> std::optional<eng::Vec2> {
        if (ItemBoxBtn* slot = ItemBoxBtn::Carrying()) return slot->DragOffset();
        return std::nullopt;
    });
}

void RemoveHooks() {
    s_hookOwner = nullptr;
    ItemPanel::possessItemHook = nullptr;
    ItemController::movePossessItemHook = nullptr;
    eng::TargetResolver::SetSlotResolver(nullptr);
    eng::TargetResolver::SetDropOffset(nullptr);
}

}  // namespace

void ItemBoxBtn::Awake() {
    // "ItemBox12" gives slot 12; "ItemBox" or "ItemBox1a" is reported and btnNum keeps its initial
    // value.
    const std::string& name = gameObject().name();
    const std::string digits = name.size() > kNamePrefixLength ? name.substr(kNamePrefixLength) : "";
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        eng::Log::Error("ItemBoxBtn on ", gameObject().Path(), ": the name must be seven characters and the slot number (\"ItemBox0\")");
    else
        btnNum = std::stoi(digits);
    if (!img) eng::Log::Error("ItemBoxBtn on ", gameObject().Path(), ": img (the slot's picture) is not set");
    if (!dragImg) eng::Log::Warn("ItemBoxBtn on ", gameObject().Path(), ": no dragImg, so its item cannot be carried");
    // Remembered because OnBeginDrag swaps the material for a red card and has to put this one
    // back for other items.
    if (dragImg) m_dragDefaultMat = dragImg->material;
    InstallHooks(this);
}

void ItemBoxBtn::Start() { SetInit(); }

void ItemBoxBtn::OnDestroy() {
    if (s_hookOwner == this) RemoveHooks();
}

ItemBoxBtn* ItemBoxBtn::Carrying() {
    if (ScIndex* main = ScIndex::instance)
        for (ItemBoxBtn* slot : main->itemBoxBtns)
            if (slot && slot->isCarrying()) return slot;
    return nullptr;
}

// Screen pixels from the finger to the item: at a design scale of 2 the 160 become 320. The
// picture and the drop test both use this, so an item is dropped where it is seen.
eng::Vec2 ItemBoxBtn::DragOffset() const {
    // Filming shows the item exactly under the finger.
    if (ScIndex::instance && ScIndex::instance->debug_isRecordingVideo) return {0, 0};
    return {0, kDropOffset * eng::Screen::DesignScale()};
}

// The raw pointer may outlive its controller, so it is handed out only while the life handle still
// answers.
ItemController* ItemBoxBtn::Item() const { return m_itemLife ? item : nullptr; }

// Null stands for three cases alike: no live controller, a slot number outside its list, or
// nothing in the slot.
ItemObject* ItemBoxBtn::SlotItem() const {
    ItemController* controller = Item();
    if (!controller || btnNum < 0 || btnNum >= int(controller->itemBoxObjs.size())) return nullptr;
    return controller->itemBoxObjs[size_t(btnNum)];
}

eng::Button* ItemBoxBtn::Button() const { return GetComponent<eng::Button>(); }

bool ItemBoxBtn::IsInteractable() const {
    eng::Button* button = Button();
    return button && button->IsInteractable();
}

void ItemBoxBtn::SetInit() {
    Show(img, false);
    Show(dragImg, false);
    if (eng::Button* button = Button()) button->interactable = false;
}

void ItemBoxBtn::SetEmpty() {
    // The stage is going away with its controller: nothing of it is told about the carry.
    m_carrying = false;
    isDraging = false;
    // A pop or flight still in one of its waits must not carry on in a cleared slot.
    StopRoutine(m_possess);
    if (img) img->sprite = eng::SpriteRef();
    if (dragImg) dragImg->sprite = eng::SpriteRef();
    SetInit();
}

void ItemBoxBtn::on_btn() {
    item = RunningStage::Items();
    // Must change together with the pointer, since Item() trusts the handle alone to tell whether
    // the pointer may be used.
    m_itemLife = item ? item->handle() : eng::Handle<eng::Component>();
    if (eng::Button* button = Button()) button->interactable = true;
}

void ItemBoxBtn::off_btn() {
    if (eng::Button* button = Button()) button->interactable = false;
    // Stages probe the carried point every frame while the controller thinks a drag is on:
    // a carry the box cuts short must end there too, or a balloon pops after the clear.
    EndCarry();
}

void ItemBoxBtn::EndCarry() {
    // Without a carry this does nothing, so off_btn can call it every time and the controller gets
    // no stray EndDrag.
    if (!m_carrying) return;
    m_carrying = false;
    isDraging = false;
    Show(dragImg, false);
    // If the stage used the item up during the carry, the slot stays bare.
    if (SlotItem()) Show(img, true);
    if (ItemController* controller = Item()) controller->EndDrag();
}

void ItemBoxBtn::MovePossessItem(eng::Vec2 startPos, float startAngleZ) {
    StopRoutine(m_possess);
    m_possess = StartRoutine(DoMovePossessItem(startPos, startAngleZ));
}

void ItemBoxBtn::PossessItem() {
    StopRoutine(m_possess);
    m_possess = StartRoutine(DoPossessItem());
}

// Puts the sprite in the slot at its native size and returns the scale that makes its longer side
// maxW: a sprite twice as long as maxW gets 0.5. The scale is not applied here, because the pop
// starts from almost nothing and the flight at full size. Needs img and a valid sprite.
float ItemBoxBtn::ShowRestingImg(const eng::SpriteRef& sp) {
    img->sprite = sp;
    img->SetNativeSize();
    img->gameObject().SetActive(true);
    return maxW / LongerSide(sp);
}

eng::Routine ItemBoxBtn::DoPossessItem() {
    co_await eng::Wait(0.05);
    // Looked up after the wait, not before: an item used up or a stage gone in the meantime ends
    // the routine here.
    ItemObject* obj = SlotItem();
    if (!img || !obj || !obj->itemSp) co_return;
    eng::GameObject* picture = &img->gameObject();
    eng::KillTweensOf(picture);
    imgScale = ShowRestingImg(obj->itemSp);
    // OutBack runs a little past the resting scale and then settles on it, which makes the pop.
    picture->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::TweenScale(picture, imgScale, 0.3f, eng::Ease::OutBack);
    ChangeDragImg(obj->itemDragSp);
    co_await eng::Wait(0.3);
}

eng::Routine ItemBoxBtn::DoMovePossessItem(eng::Vec2 startPos, float startAngleZ) {
    co_await eng::NextFrame();
    ItemObject* obj = SlotItem();
    if (!img || !obj || !obj->itemSp) co_return;
    eng::GameObject* picture = &img->gameObject();
    eng::KillTweensOf(picture);
    imgScale = ShowRestingImg(obj->itemSp);
    eng::Transform& t = picture->transform();
    t.SetLocalScale({imgScale, imgScale, 1});
    // A screen canvas's world positions are screen pixels.
    t.SetPosition({startPos.x, startPos.y, t.position().z});
    t.SetRotation(startAngleZ);
    // The start was set in screen space, but the goal is local: zero is the picture's resting
    // place in the slot, wherever the slot sits on the screen.
    eng::TweenLocalPosition(picture, {0, 0, t.localPosition().z}, 0.15f, eng::Ease::InSine);
    eng::TweenLocalRotation(picture, 0, 0.15f, eng::Ease::InSine);
    co_await eng::Wait(0.15);
    // The pop waits 0.05 s and then grows the picture again from almost nothing, so flight and pop
    // together take about 0.5 s.
    co_await DoPossessItem();
}

void ItemBoxBtn::ChangeDragImg(const eng::SpriteRef& sp) {
    if (!dragImg) return;
    if (!sp) {
        Show(dragImg, false);
        return;
    }
    dragImg->sprite = sp;
    dragImg->SetNativeSize();
    ItemObject* obj = SlotItem();
    // The carried picture's longer side comes to three quarters of maxW, times the item's own
    // factor: with a dragImgScale of 2 it is 1.5 times maxW. An empty slot counts as factor 1.
    const float scale = maxW / LongerSide(sp) * 0.75f * (obj ? obj->dragImgScale : 1.0f);
    dragImg->transform().SetLocalScale({scale, scale, 1});
}

void ItemBoxBtn::HideItem() {
    Show(img, false);
    Show(dragImg, false);
}

void ItemBoxBtn::touch_btn() {
    if (!SlotItem()) return;
    // A drag that ends over its own slot is no tap.
    if (isDraging) {
        // The flag can be set here only when the tap arrives before OnEndDrag, which clears it
        // too.
        isDraging = false;
        return;
    }
    ScIndex* main = ScIndex::instance;
    if (main && main->itemPanel) main->itemPanel->OpenItemPanel(btnNum);
    else eng::Log::Warn("ItemBoxBtn: no item panel to show slot ", btnNum);
}

void ItemBoxBtn::PlaceDragImg(eng::Vec2 pointer) {
    eng::Transform& t = dragImg->transform();
    const eng::Vec2 at = pointer + DragOffset();
    t.SetPosition({at.x, at.y, t.position().z});
}

void ItemBoxBtn::OnBeginDrag(eng::PointerEventData& e) {
    ItemObject* obj = SlotItem();
    if (!IsInteractable() || !obj || !dragImg) return;
    // Stays false until the finger has moved past the slop, so a press that barely moves still
    // opens the item panel.
    isDraging = false;
    dragBeginPos = e.position;
    dragImg->transform().SetLocalRotation(0);
    Show(img, false);
    Show(dragImg, true);
    // Chosen at every drag, since the slot may hold another item than last time.
    dragImg->material = obj->itemType == ItemType::RedCard ? uiMultiplyMat : m_dragDefaultMat;
    PlaceDragImg(e.position);
    m_carrying = true;
    // Comes last, when the picture is already in place, because the controller is given its
    // rectangle. Item() cannot be null here: SlotItem found the object through it.
    Item()->StartDrag(btnNum, dragImg->rectTransform());
}

void ItemBoxBtn::OnDrag(eng::PointerEventData& e) {
    if (!m_carrying) return;
    if (!IsInteractable()) {
        // The box was switched off in mid-carry: OnEndDrag sees the same state and ends the carry
        // without a drop test.
        OnEndDrag(e);
        return;
    }
    // The stage has used the item up: the picture stops following the finger, and the carry ends
    // on release.
    if (!SlotItem()) return;
    const float slop = kTapSlop * eng::Screen::DesignScale();
    // At a design scale of 2 the limit is 6 pixels: exactly 6 is still a tap, 7 is a drag. Once
    // set, the flag stays even if the finger comes back to where it started.
    if (!isDraging && eng::Vec2::Distance(e.position, dragBeginPos) > slop) isDraging = true;
    PlaceDragImg(e.position);
}

void ItemBoxBtn::OnEndDrag(eng::PointerEventData& e) {
    if (!m_carrying) return;
    ItemObject* obj = SlotItem();
    // The stage used the carried item up itself, or the box was switched off: no drop test,
    // but the drag is over for the controller all the same.
    if (!obj || !IsInteractable()) {
        EndCarry();
        return;
    }
    m_carrying = false;
    isDraging = false;
    // The item goes back to rest before the drop is judged. A right drop then hides it again,
    // while a wrong one, one without effect or a miss leaves it in the slot; done after the test,
    // this would bring a used item back.
    Show(img, true);
    Show(dragImg, false);

    const eng::Vec2 at = e.position + DragOffset();
    eng::RaycastHit2D hit;
    if (eng::Camera* camera = eng::Camera::main()) {
        // The orthographic camera's ray has no sideways part: the cast is a test of the point.
        const eng::Camera::Ray ray = camera->ScreenPointToRay(at);
        hit = eng::Physics2D::Raycast({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y}, kDropRayLength);
    } else {
        eng::Log::Warn("ItemBoxBtn: no main camera to find what the item was dropped on");
    }
    ItemController* controller = Item();
    if (hit) {
        eng::GameObject& target = hit.collider->gameObject();
        eng::Log::Info("hit: ", target.name());
        switch (controller->HitDrop(&target, obj->itemType, btnNum)) {
            case DropType::Ng: ShowCross(at); break;
            case DropType::Right: HideItem(); break;
            case DropType::None: break;
        }
    }
    // Told after HitDrop, so the drag is still on for the controller while it judges the drop, and
    // told on a miss as well.
    controller->EndDrag();
}

// All slots share one cross, so a second wrong drop restarts it at the new point. It is visible
// only while it grows, for 0.2 s.
void ItemBoxBtn::ShowCross(eng::Vec2 screen) {
    eng::GameObject* cross = ScIndex::instance ? ScIndex::instance->markCross : nullptr;
    if (!cross) return;
    eng::KillTweensOf(cross);
    eng::Transform& t = cross->transform();
    t.SetLocalScale({0.1f, 0.1f, 1});
    t.SetPosition({screen.x, screen.y, t.position().z});
    cross->SetActive(true);
    // The cross may be destroyed before the tween ends, so the callback holds a handle and not the
    // pointer.
    eng::TweenScale(cross, 1, 0.2f, eng::Ease::OutQuart).OnComplete([life = cross->handle()] {
        if (eng::GameObject* shown = life.Get()) shown->SetActive(false);
    });
}
