/*
 * Turns queued raw pointer input into calls on component handler interfaces. Down, Move, Up,
 * CancelAll, Scroll and Post only append to m_queue; Process later drains it through Dispatch,
 * which leads to HandleDown, HandleMove or Release. Those use Pick to find the object under the
 * point, FindTarget to climb to a parent that takes the event, and Deliver to make the calls.
 * m_ids maps a source's raw key to a small pointer id and m_pointers holds the state under that
 * id, so the two must gain and lose entries together. Targets are kept as handles and looked up
 * again before use, since handlers may change the scene.
 */
#include "pointer_router.h"

#include <algorithm>
#include <exception>

#include "../core/log.h"
#include "../core/object.h"
#include "../render/screen.h"
#include "hit.h"

namespace eng {

const char* ToString(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Down: return "down";
        case PointerEventKind::Up: return "up";
        case PointerEventKind::Click: return "click";
        case PointerEventKind::Enter: return "enter";
        case PointerEventKind::Exit: return "exit";
        case PointerEventKind::BeginDrag: return "beginDrag";
        case PointerEventKind::Drag: return "drag";
        case PointerEventKind::EndDrag: return "endDrag";
        case PointerEventKind::Scroll: return "scroll";
    }
    // Reached only by a value outside the enum, as each listed kind returns above.
    return "?";
}

namespace {

// Alive and not marked for destruction: it may still hear the events that close a press.
GameObject* Live(const Handle<GameObject>& h) {
    GameObject* o = h.Get();
    return o && !o->isDestroyed() ? o : nullptr;
}

// Stricter than Live: used for targets of click and drag, which an object switched off must not
// receive.
GameObject* LiveActive(const Handle<GameObject>& h) {
    GameObject* o = Live(h);
    return o && o->activeInHierarchy() ? o : nullptr;
}

// Decides whether one component receives an event. A closing event (up, exit, end of drag) skips
// the enabled check, so a component disabled mid-press still gets the end of what it began. A
// component without a filter takes every kind whose interface it implements.
template <class I>
bool Takes(Component& c, PointerEventKind kind, bool closing) {
    if (c.isDestroyed() || (!closing && !c.isActiveAndEnabled())) return false;
    if (!dynamic_cast<I*>(&c)) return false;
    auto* filter = dynamic_cast<IPointerEventFilter*>(&c);
    return !filter || filter->TakesPointerEvent(kind);
}

// Passes closing as false, so a disabled component never makes its object the target and the
// search goes on to the parents.
template <class I>
bool HasHandler(const GameObject& o, PointerEventKind kind) {
    for (auto& c : o.components())
        if (Takes<I>(*c, kind, false)) return true;
    return false;
}

}  // namespace

float PointerRouter::DragThreshold() {
    float w = float(Screen::width()), h = float(Screen::height());
    // The smaller ratio wins: a 540 x 960 screen gives 0.5 and a threshold of 5 pixels, while 2160
    // x 1920 gives min(2, 1) = 1 and stays at 10. A screen without a size yet counts as scale 1.
    float scale = w > 0 && h > 0 ? std::min(w / 1080.0f, h / 1920.0f) : 1.0f;
    return kDragThresholdDesign * scale;
}

GameObject* PointerRouter::Pick(Vec2 screen, bool worldOnly) {
    std::vector<PointerHit> hits;
    std::vector<std::pair<size_t, bool>> ranges;  // end of each provider's hits, whether UI
    // Walks a copy of the list, so a provider registered or removed during a ray cast cannot
    // invalidate the loop.
    for (PointerHitProvider* provider : std::vector<PointerHitProvider*>(PointerHitProvider::All())) {
        if (worldOnly && provider->IsUi()) continue;
        provider->Raycast(screen, hits);
        // Stores the running total, not a count: a UI provider adding 2 hits and then a world
        // provider adding 3 give (2, true) and (5, false), read below as hits 0-1 and 2-4.
        ranges.emplace_back(hits.size(), provider->IsUi());
    }
    // These point into hits, so they may be taken only now that no provider can grow the vector
    // any more.
    const PointerHit* bestUi = nullptr;
    const PointerHit* bestWorld = nullptr;
    size_t begin = 0;
    for (auto [end, ui] : ranges) {
        for (size_t i = begin; i < end; ++i) {
            const PointerHit& hit = hits[i];
            if (!hit.object || hit.object->isDestroyed() || !hit.object->activeInHierarchy()) continue;
            // Ties go to the later hit: providers list in tree order, so later is drawn on top.
            if (ui && (!bestUi || hit.uiOrder >= bestUi->uiOrder)) bestUi = &hit;
            if (!ui && (!bestWorld || !RenderOrder::InFrontOf(bestWorld->order, hit.order))) bestWorld = &hit;
        }
        begin = end;
    }
    if (bestUi) return bestUi->object;
    return bestWorld ? bestWorld->object : nullptr;
}

// Climbs from the leaf to the root and returns the nearest object that takes the event. A null
// leaf gives null, so a Pick result can be passed in unchecked.
template <class I>
GameObject* PointerRouter::FindTarget(GameObject* leaf, PointerEventKind kind) {
    for (GameObject* o = leaf; o; o = o->parent())
        if (HasHandler<I>(*o, kind)) return o;
    return nullptr;
}

// One object serves the whole gesture, so taking any of the three drag events is enough to claim
// it.
GameObject* PointerRouter::FindDragTarget(GameObject* leaf) {
    for (GameObject* o = leaf; o; o = o->parent())
        if (HasHandler<IBeginDragHandler>(*o, PointerEventKind::BeginDrag) ||
            HasHandler<IDragHandler>(*o, PointerEventKind::Drag) || HasHandler<IEndDragHandler>(*o, PointerEventKind::EndDrag))
            return o;
    return nullptr;
}

template <class I>
bool PointerRouter::Deliver(GameObject& object, PointerEventKind kind, PointerEventData& e,
                            void (I::*fn)(PointerEventData&), bool closing) {
    // Collected first: a handler may add components or switch this very object off.
    std::vector<Handle<Component>> takers;
    for (auto& c : object.components())
        if (Takes<I>(*c, kind, closing)) takers.push_back(c->handle());
    bool any = false;
    // Saved and put back, so that a delivery nested inside a handler leaves currentEvent correct
    // for the rest of the outer one.
    const PointerEventData* outer = m_current;
    m_current = &e;
    for (auto& h : takers) {
        Component* c = h.Get();
        // Asked again because an earlier handler in this loop may have destroyed or disabled this
        // component.
        if (!c || !Takes<I>(*c, kind, closing)) continue;
        any = true;
        try {
            (dynamic_cast<I*>(c)->*fn)(e);
        } catch (const std::exception& ex) {
            // An exception costs only the handler that threw; the remaining takers still run and
            // m_current is still restored.
            Log::Error("pointer ", ToString(kind), " on ", object.Path(), " threw: ", ex.what());
        }
        // Setting used keeps the event from the object's remaining components.
        if (e.used) break;
    }
    m_current = outer;
    return any;
}

void PointerRouter::Down(PointerSource source, std::int64_t rawId, Vec2 screen) {
    m_queue.push_back({Raw::Kind::Down, source, rawId, screen, {}});
}
void PointerRouter::Move(PointerSource source, std::int64_t rawId, Vec2 screen) {
    m_queue.push_back({Raw::Kind::Move, source, rawId, screen, {}});
}
void PointerRouter::Up(PointerSource source, std::int64_t rawId, Vec2 screen) {
    m_queue.push_back({Raw::Kind::Up, source, rawId, screen, {}});
}
void PointerRouter::CancelAll() {
    // Only queued, so handlers hear the release inside the next Process and not in the middle of
    // the caller's code.
    for (auto& [key, id] : m_ids) m_queue.push_back({Raw::Kind::Cancel, key.first, key.second, {}, {}});
    // Pointers still in the queue are lifted too, right after they land.
    for (const Raw& r : std::vector<Raw>(m_queue))
        if (r.kind == Raw::Kind::Down) m_queue.push_back({Raw::Kind::Cancel, r.source, r.rawId, {}, {}});
}
void PointerRouter::Scroll(Vec2 screen, Vec2 delta) {
    // The target is picked when the queue reaches this call, so it reflects what the earlier
    // events in the queue did to the scene.
    Post([this, screen, delta] {
        GameObject* target = FindTarget<IScrollHandler>(Pick(screen), PointerEventKind::Scroll);
        if (!target) return;
        PointerEventData e;
        e.position = screen;
        e.pressPosition = screen;
        e.scrollDelta = delta;
        e.pointerEnter = target;
        Deliver<IScrollHandler>(*target, PointerEventKind::Scroll, e, &IScrollHandler::OnScroll, false);
    });
}

void PointerRouter::Post(std::function<void()> fn) { m_queue.push_back({Raw::Kind::Call, {}, 0, {}, std::move(fn)}); }

void PointerRouter::SetMultiTouchEnabled(bool enabled) {
    // Only the change from on to off asks for a trim, and the lifting waits for Process because it
    // calls handlers. If it is switched on again before then, TrimToOnePointer just drops the
    // request.
    if (m_multiTouch && !enabled) m_trimPending = true;
    m_multiTouch = enabled;
}

bool PointerRouter::GetPosition(int pointerId, Vec2& out) const {
    auto it = m_pointers.find(pointerId);
    if (it == m_pointers.end()) return false;
    out = it->second.position;
    return true;
}

Vec2 PointerRouter::primaryPosition() const {
    // The map is ordered by id, so its first entry is the lowest-numbered pointer.
    return m_pointers.empty() ? m_lastPosition : m_pointers.begin()->second.position;
}

PointerRouter::Pointer* PointerRouter::Find(const RawKey& key) {
    auto it = m_ids.find(key);
    // at() relies on each id in m_ids having its pointer. Release erases the pointer, so whoever
    // calls it must erase the m_ids entry straight after.
    return it == m_ids.end() ? nullptr : &m_pointers.at(it->second);
}

int PointerRouter::NewId() const {
    // The lowest free number, skipping ids whose touch ended this frame (still listed).
    for (int id = 0;; ++id) {
        // With 0 and 2 down the result is 1. If 0 lifted in this Process and nothing else is down,
        // a new press gets 1, so touches never lists two entries with one id.
        bool used = m_pointers.count(id) != 0;
        for (const Touch& t : m_touches) used = used || t.pointerId == id;
        if (!used) return id;
    }
}

Touch* PointerRouter::TouchOf(int id) {
    for (Touch& t : m_touches)
        if (t.pointerId == id && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

PointerEventData PointerRouter::MakeEvent(const Pointer& p, GameObject* hit, Vec2 delta) const {
    PointerEventData e;
    e.pointerId = p.id;
    e.position = p.position;
    e.pressPosition = p.pressPosition;
    e.delta = delta;
    e.dragging = p.dragging;
    // Live, not LiveActive: a pressed object that was switched off is still named here.
    e.pointerPress = Live(p.press);
    e.pointerDrag = p.dragging ? Live(p.dragTarget) : nullptr;
    e.pointerEnter = hit;
    return e;
}

void PointerRouter::Process() {
    // Ended touches go first, so each stays readable from the Process that lifted it until the
    // next one. Touches that TrimToOnePointer ends below are added after this point and get the
    // same full frame.
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    m_frameStart.clear();
    for (Touch& t : m_touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        m_frameStart[t.pointerId] = t.position;
    }
    for (auto& [id, p] : m_pointers) p.touchedThisFrame = false;
    // Trimming comes before the queue, so the new events already meet a single pointer and an
    // up-to-date m_ignored.
    if (m_trimPending) TrimToOnePointer();
    for (auto& [id, p] : m_pointers) CheckTargets(p);

    // Taken out whole: events that handlers add meanwhile land in the fresh m_queue and wait for
    // the next Process, so a callback that posts itself again cannot loop forever.
    std::vector<Raw> queue = std::move(m_queue);
    m_queue.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        // Only neighbours merge. For moves A, A, B, A the first is skipped and three are
        // delivered; a posted call between two moves keeps both.
        const Raw& r = queue[i];
        // Only the latest of a run of moves matters; mice report many per frame.
        if (r.kind == Raw::Kind::Move && i + 1 < queue.size() && queue[i + 1].kind == Raw::Kind::Move &&
            queue[i + 1].source == r.source && queue[i + 1].rawId == r.rawId)
            continue;
        Dispatch(r);
    }

    // Things move under a finger that holds still: keep enter and exit true.
    std::vector<int> still;
    for (auto& [id, p] : m_pointers)
        if (!p.touchedThisFrame) still.push_back(id);
    // Handlers run in this loop, so it goes over collected ids and looks each one up again.
    for (int id : still) {
        auto it = m_pointers.find(id);
        if (it == m_pointers.end()) continue;
        GameObject* hit = Pick(it->second.position);
        PointerEventData e = MakeEvent(it->second, hit);
        UpdateHover(it->second, hit, e);
    }
}

void PointerRouter::Dispatch(const Raw& r) {
    RawKey key{r.source, r.rawId};
    switch (r.kind) {
        case Raw::Kind::Call:
            try {
                r.call();
            } catch (const std::exception& ex) {
                Log::Error("input callback threw: ", ex.what());
            }
            return;
        case Raw::Kind::Down:
            // A second Down for a key that is already down or ignored is dropped, which keeps one
            // press per key.
            if (Find(key) || m_ignored.count(key)) return;
            if (!m_multiTouch && !m_pointers.empty()) {
                m_ignored.insert(key);
                return;
            }
            HandleDown(key, r.position);
            return;
        case Raw::Kind::Move:
            if (Pointer* p = Find(key)) HandleMove(*p, r.position);
            return;
        case Raw::Kind::Up:
        case Raw::Kind::Cancel:
            // The lift of an ignored finger ends here without any event and frees its key for a
            // later press.
            if (m_ignored.erase(key)) return;
            if (Pointer* p = Find(key)) {
                // A cancel carries no position, so the pointer's last one stands in for it.
                Release(*p, r.kind == Raw::Kind::Up ? r.position : p->position, r.kind == Raw::Kind::Up);
                // Uses the key, since p no longer exists after Release.
                m_ids.erase(key);
            }
            return;
    }
}

void PointerRouter::HandleDown(const RawKey& key, Vec2 position) {
    int id = NewId();
    m_ids[key] = id;
    Pointer& p = m_pointers[id];
    p.id = id;
    p.position = p.pressPosition = position;
    p.touchedThisFrame = true;
    m_lastPosition = position;
    m_touches.push_back({id, position, {}, TouchPhase::Began});
    std::sort(m_touches.begin(), m_touches.end(), [](const Touch& a, const Touch& b) { return a.pointerId < b.pointerId; });
    // A press in mid-frame has no earlier position, so its frame movement counts from where it
    // landed.
    m_frameStart[id] = position;

    GameObject* hit = Pick(position);
    PointerEventData e = MakeEvent(p, hit);
    // Hover comes before the press, so Enter reaches an object ahead of Down.
    UpdateHover(p, hit, e);
    if (!hit) return;
    // Every role is settled at the press; later the pointer may slide anywhere.
    GameObject* down = FindTarget<IPointerDownHandler>(hit, PointerEventKind::Down);
    GameObject* up = FindTarget<IPointerUpHandler>(hit, PointerEventKind::Up);
    GameObject* click = FindTarget<IPointerClickHandler>(hit, PointerEventKind::Click);
    GameObject* drag = FindDragTarget(hit);
    // Names the object that took Down, else the one for Up, else the one for Click.
    GameObject* press = down ? down : up ? up : click;
    if (up) p.upTarget = up->handle();
    if (click) p.clickTarget = click->handle();
    if (drag) p.dragTarget = drag->handle();
    if (press) p.press = press->handle();
    // Filled in by hand because the event was made before p.press was set.
    e.pointerPress = press;
    if (down) Deliver<IPointerDownHandler>(*down, PointerEventKind::Down, e, &IPointerDownHandler::OnPointerDown, false);
}

void PointerRouter::HandleMove(Pointer& p, Vec2 position) {
    if (position == p.position) return;  // a pointer held still is refreshed after the queue
    p.touchedThisFrame = true;
    m_lastPosition = position;
    Vec2 delta = position - p.position;
    p.position = position;
    if (Touch* t = TouchOf(p.id)) {
        t->position = position;
        // Measured from the frame's start, while the event's delta covers this step only: from x
        // 100 through 104 to 109 the events carry 4 and 5, the touch 9.
        t->deltaPosition = position - m_frameStart[p.id];
        // Began outlasts moves in the same frame, so code that polls touches cannot miss the
        // press.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    GameObject* hit = Pick(position);
    PointerEventData e = MakeEvent(p, hit, delta);
    UpdateHover(p, hit, e);
    DragStep(p, e);
}

void PointerRouter::DragStep(Pointer& p, PointerEventData& e) {
    GameObject* drag = LiveActive(p.dragTarget);
    if (!drag) return;
    if (!p.dragging) {
        // Straight-line distance from the press: with a threshold of 10, an offset of (6, 8) is
        // exactly 10 and starts the drag. The same step then goes on to send the first Drag.
        if (Vec2::Distance(p.position, p.pressPosition) < DragThreshold()) return;
        p.dragging = true;
        e.dragging = true;
        e.pointerDrag = drag;
        Deliver<IBeginDragHandler>(*drag, PointerEventKind::BeginDrag, e, &IBeginDragHandler::OnBeginDrag, false);
        // Another object took the gesture (a button inside a scroll view): its press is over.
        if (GameObject* up = Live(p.upTarget); up && up != drag) {
            e.pointerPress = nullptr;
            Deliver<IPointerUpHandler>(*up, PointerEventKind::Up, e, &IPointerUpHandler::OnPointerUp, true);
            // Cleared so that Release does not send a second Up.
            p.upTarget = {};
        }
        if (Live(p.press) != drag) p.press = {};
        p.clickTarget = {};  // a drag is never a click
        // BeginDrag may have switched the target off. p.dragging stays true, so CheckTargets or
        // Release still sends EndDrag to it if it is alive.
        if (!LiveActive(p.dragTarget)) return;
    }
    e.dragging = true;
    e.pointerDrag = drag;
    e.pointerPress = Live(p.press);
    Deliver<IDragHandler>(*drag, PointerEventKind::Drag, e, &IDragHandler::OnDrag, false);
}

// Sends Up, Click, EndDrag and Exit in that order, then erases the pointer, so p must not be
// touched after the call. The pointer still counts as down while these handlers run.
void PointerRouter::Release(Pointer& p, Vec2 position, bool allowClick) {
    // The last stretch of a drag lands before the lift.
    if (position != p.position) HandleMove(p, position);
    GameObject* hit = Pick(p.position);
    PointerEventData e = MakeEvent(p, hit);
    if (GameObject* up = Live(p.upTarget))
        Deliver<IPointerUpHandler>(*up, PointerEventKind::Up, e, &IPointerUpHandler::OnPointerUp, true);
    // A click needs the lift over the object that took the press, with no drag between.
    GameObject* click = LiveActive(p.clickTarget);
    // Compares the click handlers, not the hits: pressing a button's icon and lifting over its
    // label still clicks if both lead up to the same object.
    if (allowClick && !p.dragging && click && hit && FindTarget<IPointerClickHandler>(hit, PointerEventKind::Click) == click)
        Deliver<IPointerClickHandler>(*click, PointerEventKind::Click, e, &IPointerClickHandler::OnPointerClick, false);
    if (GameObject* drag = Live(p.dragTarget); drag && p.dragging) {
        e.pointerDrag = drag;
        Deliver<IEndDragHandler>(*drag, PointerEventKind::EndDrag, e, &IEndDragHandler::OnEndDrag, true);
    }
    e.dragging = false;
    UpdateHover(p, nullptr, e);  // a lifted finger is over nothing
    if (Touch* t = TouchOf(p.id)) {
        t->position = p.position;
        t->deltaPosition = p.position - m_frameStart[p.id];
        t->phase = TouchPhase::Ended;
    }
    m_lastPosition = p.position;
    m_pointers.erase(p.id);
}

// Compares the old and new chains from hit to root and reports only the difference. Sliding from A
// to its sibling B under P sends Exit to A and Enter to B, and nothing to P. Exits go before
// enters.
void PointerRouter::UpdateHover(Pointer& p, GameObject* hit, PointerEventData& e) {
    std::vector<GameObject*> chain;
    for (GameObject* o = hit; o; o = o->parent()) chain.push_back(o);
    std::vector<Handle<GameObject>> old = std::move(p.hovered);
    p.hovered.clear();
    // Stored before any handler runs, so the pointer already holds its new chain during the calls
    // below.
    for (GameObject* o : chain) p.hovered.push_back(o->handle());
    auto inChain = [&](GameObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    for (auto& h : old)
        if (GameObject* o = Live(h); o && !inChain(o))
            Deliver<IPointerExitHandler>(*o, PointerEventKind::Exit, e, &IPointerExitHandler::OnPointerExit, true);
    for (GameObject* o : chain) {
        bool wasIn = std::any_of(old.begin(), old.end(), [o](const Handle<GameObject>& h) { return h.Get() == o; });
        if (!wasIn && o->activeInHierarchy() && !o->isDestroyed())
            Deliver<IPointerEnterHandler>(*o, PointerEventKind::Enter, e, &IPointerEnterHandler::OnPointerEnter, false);
    }
}

void PointerRouter::CheckTargets(Pointer& p) {
    // A pressed object that went away hears nothing more; one merely switched off still
    // hears its release, so a held flag cannot stick.
    if (p.upTarget.Get() && !Live(p.upTarget)) p.upTarget = {};
    // The target is cleared before Deliver and the click is dropped with it, so this early Up is
    // the only one and the later lift does not click.
    if (GameObject* up = Live(p.upTarget); up && !up->activeInHierarchy()) {
        PointerEventData e = MakeEvent(p, nullptr);
        p.upTarget = {};
        p.clickTarget = {};
        Deliver<IPointerUpHandler>(*up, PointerEventKind::Up, e, &IPointerUpHandler::OnPointerUp, true);
    }
    if (!LiveActive(p.clickTarget)) p.clickTarget = {};
    if (GameObject* drag = Live(p.dragTarget); drag && !drag->activeInHierarchy()) {
        // Forgetting the target ends the gesture once. p.dragging stays set, so the lift sends
        // neither another EndDrag nor a click.
        p.dragTarget = {};
        if (p.dragging) {
            PointerEventData e = MakeEvent(p, nullptr);
            // MakeEvent found dragTarget already empty, so the object is named by hand.
            e.pointerDrag = drag;
            Deliver<IEndDragHandler>(*drag, PointerEventKind::EndDrag, e, &IEndDragHandler::OnEndDrag, true);
        }
    } else if (!drag) {
        p.dragTarget = {};
    }
}

void PointerRouter::TrimToOnePointer() {
    m_trimPending = false;
    if (m_multiTouch || m_pointers.size() < 2) return;
    // Keeps the lowest id, the same pointer that primaryPosition reports.
    int keep = m_pointers.begin()->first;
    // Keys are gathered first because the loop below erases from m_ids.
    std::vector<RawKey> lift;
    for (auto& [key, id] : m_ids)
        if (id != keep) lift.push_back(key);
    for (const RawKey& key : lift) {
        Pointer& p = m_pointers.at(m_ids.at(key));
        Release(p, p.position, false);
        m_ids.erase(key);
        m_ignored.insert(key);  // its later moves and its lift belong to nobody
    }
}

}  // namespace eng
