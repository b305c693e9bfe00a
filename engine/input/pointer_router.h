#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "../core/handle.h"
#include "../core/math.h"
#include "pointer.h"

namespace eng {

class GameObject;

/// Where a raw pointer event came from; each source numbers its own pointers.
enum class PointerSource { Mouse, Finger, Script };

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One pointer as game code sees it in the current frame.
struct Touch {
    int pointerId = 0;
    Vec2 position;
    /// Movement since the previous frame, pixels.
    Vec2 deltaPosition;
    /// Ended touches stay listed for the frame they lift in.
    TouchPhase phase = TouchPhase::Began;
};

/// Turns raw pointer events into handler calls. Events are queued as they arrive and
/// delivered by Process, in arrival order, so every call lands at one point of the frame.
/// A pointer goes to the top-most UI hit, else to the front-most world hit.
class PointerRouter {
public:
    /// Pixels a pointer must move from its press before a drag begins, on the 1080 x 1920
    /// design; scaled with the screen.
    static constexpr float kDragThresholdDesign = 10;

    PointerRouter() = default;
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    void Down(PointerSource source, std::int64_t rawId, Vec2 screen);
    void Move(PointerSource source, std::int64_t rawId, Vec2 screen);
    void Up(PointerSource source, std::int64_t rawId, Vec2 screen);
    /// Lifts every pointer without a click (focus lost, app sent to the background).
    void CancelAll();
    /// The wheel at a screen point: to the scroll handler under it, in the queue's order.
    void Scroll(Vec2 screen, Vec2 delta);
    /// Runs fn in the queue's order, between the pointer events around it (the back key).
    void Post(std::function<void()> fn);

    /// Delivers everything queued since the last call.
    void Process();

    /// On: every finger is its own pointer. Off: only the first one counts until it lifts;
    /// switching off mid-press lifts the others (without a click) on the next Process.
    void SetMultiTouchEnabled(bool enabled);
    bool multiTouchEnabled() const { return m_multiTouch; }
    /// The threshold in screen pixels for the current screen.
    static float DragThreshold();

    const std::vector<Touch>& touches() const { return m_touches; }
    bool IsPointerDown(int pointerId) const { return m_pointers.count(pointerId) != 0; }
    bool anyPointerDown() const { return !m_pointers.empty(); }
    bool GetPosition(int pointerId, Vec2& out) const;
    /// The lowest-numbered pointer that is down, else where the last one was.
    Vec2 primaryPosition() const;
    /// The event being delivered right now (handlers bound in scenes read it); null otherwise.
    const PointerEventData* currentEvent() const { return m_current; }

    /// What a pointer at the screen point would reach: the top-most UI hit, else the
    /// front-most world hit; null over nothing. worldOnly: the front-most world hit, as a
    /// ray cast sees the world under a carried item.
    static GameObject* Pick(Vec2 screen, bool worldOnly = false);

private:
    struct Raw {
        enum class Kind { Down, Move, Up, Cancel, Call } kind;
        PointerSource source = PointerSource::Script;
        std::int64_t rawId = 0;
        Vec2 position;
        std::function<void()> call;
    };
    using RawKey = std::pair<PointerSource, std::int64_t>;
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 pressPosition;
        std::vector<Handle<GameObject>> hovered;  // the hit, then its parents
        Handle<GameObject> press;                 // what PointerEventData::pointerPress names
        Handle<GameObject> upTarget, clickTarget, dragTarget;
        bool dragging = false;
        bool touchedThisFrame = false;
    };

    void Dispatch(const Raw& raw);
    void HandleDown(const RawKey& key, Vec2 position);
    void HandleMove(Pointer& p, Vec2 position);
    void HandleUp(Pointer& p, Vec2 position, bool allowClick);
    void Release(Pointer& p, Vec2 position, bool allowClick);
    void UpdateHover(Pointer& p, GameObject* hit, PointerEventData& e);
    void DragStep(Pointer& p, PointerEventData& e);
    void CheckTargets(Pointer& p);
    void TrimToOnePointer();
    PointerEventData MakeEvent(const Pointer& p, GameObject* hit, Vec2 delta = {}) const;
    Pointer* Find(const RawKey& key);
    int NewId() const;
    Touch* TouchOf(int id);

    template <class I>
    bool Deliver(GameObject& object, PointerEventKind kind, PointerEventData& e, void (I::*fn)(PointerEventData&),
                 bool closing);
    template <class I>
    static GameObject* FindTarget(GameObject* leaf, PointerEventKind kind);
    static GameObject* FindDragTarget(GameObject* leaf);

    std::vector<Raw> m_queue;
    std::map<int, Pointer> m_pointers;
    std::map<RawKey, int> m_ids;
    std::set<RawKey> m_ignored;  // fingers that came while multi-touch was off
    std::vector<Touch> m_touches;
    std::map<int, Vec2> m_frameStart;  // per pointer id: where it was when the frame began
    Vec2 m_lastPosition;
    bool m_multiTouch = true;
    bool m_trimPending = false;
    const PointerEventData* m_current = nullptr;
};

}  // namespace eng
