#pragma once
#include "../core/math.h"

namespace eng {

class GameObject;

/// One pointer event, in screen pixels (origin bottom-left, y up, like the camera's screen).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    /// Where the pointer went down. Begin drag fires past the threshold, so its position is
    /// already a few pixels away from this.
    Vec2 pressPosition;
    /// Movement since the previous event of this pointer.
    Vec2 delta;
    bool dragging = false;
    /// The object that took the press, and the one being dragged (null when none).
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    /// The front-most object under the pointer now (null over nothing).
    GameObject* pointerEnter = nullptr;
    /// A mouse wheel or two-finger swipe: notches (fractions from a touchpad), x to the
    /// right, y away from the player.
    Vec2 scrollDelta;
    /// Set by a handler to keep the event from the later components of the same object.
    bool used = false;
};

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag, Scroll };
const char* ToString(PointerEventKind kind);

// A component takes pointer events by implementing any of these. The router sends each
// to the front-most object under the pointer that has a handler for it, or else to the
// nearest parent that has one; every handler component on that object hears it.
// Enter and exit go to each object the pointer newly covers or leaves, parents included.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

/// The wheel over the object (or a child without a scroll handler of its own).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

/// Optional, beside the handler interfaces: a component that implements many of them but
/// wants only some events (a PointerTarget with only "click" bound) says so here, so the
/// others pass on to its parents instead of stopping at it.
class IPointerEventFilter {
public:
    virtual ~IPointerEventFilter() = default;
    virtual bool TakesPointerEvent(PointerEventKind kind) const = 0;
};

/// How the automation runner moves a pointer. The input layer provides the real one, which
/// feeds the same path a mouse or finger takes.
class PointerDriver {
public:
    virtual ~PointerDriver() = default;
    /// Screen position of an object's centre (its collider, image or sprite bounds).
    virtual bool ScreenPointOf(GameObject& object, Vec2& out) = 0;
    /// Canvas units (1080 x 1920 design, origin bottom-left) to screen pixels.
    virtual Vec2 CanvasToScreen(Vec2 canvas) = 0;
    /// What a pointer at the screen point would reach (the top-most UI hit, else the
    /// front-most world hit), or with worldOnly the front-most world hit; null over nothing.
    virtual GameObject* ObjectAt(Vec2 screen, bool worldOnly) = 0;
    virtual void Down(int pointerId, Vec2 screen) = 0;
    virtual void Move(int pointerId, Vec2 screen) = 0;
    virtual void Up(int pointerId, Vec2 screen) = 0;
    virtual void BackKey() = 0;
};

}  // namespace eng
