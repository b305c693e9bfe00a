/*
 * Turns anchors, pivot and size into a rectangle and a local position, from the parent rectangle
 * downwards. The setters and Layout end in Place, which works out this element first and then its
 * descendants, since they read its fresh rectangle. The transform holds the real position: Sync
 * reads it back into m_anchoredPosition before a layout, so outside moves survive.
 */
#include "rect_transform.h"

#include "canvas.h"

namespace eng {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::m_anchorMin)
        .Field("anchorMax", &RectTransform::m_anchorMax)
        .Field("pivot", &RectTransform::m_pivot)
        .Field("anchoredPosition", &RectTransform::m_anchoredPosition).Range(kCoordinate)
        .Field("sizeDelta", &RectTransform::m_sizeDelta).Range(kCoordinate);
}

ENG_REGISTER(RectTransform, RectTransform::Describe);

Vec2 RectTransform::anchoredPosition() const {
    // Before the first layout, and on a root canvas, there is no anchor point to measure from, so
    // the stored value stands.
    if (!m_placed) return m_anchoredPosition;
    // The transform is the truth: a tween or code may have moved it since the last layout.
    return transform().localPosition().xy() - m_anchorPoint;
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, m_anchorMax); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(m_anchorMin, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Has to come before the change: Place computes a new anchor point, and a position moved from
    // outside can only be read against the old one.
    Sync();
    m_anchorMin = min;
    m_anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 v) {
    Sync();
    m_pivot = v;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    m_sizeDelta = v;
    Place();
}

// Skips Sync, which would overwrite the new value with the transform's old position.
void RectTransform::SetAnchoredPosition(Vec2 v) {
    m_anchoredPosition = v;
    Place();
}

void RectTransform::Sync() {
    // The transform is the truth: a tween or code may have moved it since the last layout.
    if (m_placed) m_anchoredPosition = transform().localPosition().xy() - m_anchorPoint;
}

void RectTransform::SetSize(Vec2 size) {
    // Relies on the last layout: a size of 500 with a sizeDelta of 100 means the anchors give 400,
    // so asking for 300 stores a sizeDelta of -100.
    Vec2 span = m_size - m_sizeDelta;  // what the anchors contribute
    SetSizeDelta(size - span);
}

Rect RectTransform::rect() const {
    return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y};
}

RectTransform* RectTransform::parentRect() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* r = p->GetComponent<RectTransform>()) return r;
    return nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Affine2 RectTransform::LocalToScreenMatrix() const {
    Canvas* c = canvas();
    Affine2 toScreen = c ? c->CanvasToScreen() : Affine2{};
    return toScreen * transform().localToWorld();
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return LocalToScreenMatrix().Apply(local); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return LocalToScreenMatrix().Inverse().Apply(screen); }

void RectTransform::Awake() { Layout(); }

void RectTransform::OnEnable() { Layout(); }

// In a parent of {-500, -300, 1000, 600}, anchors (0, 0) to (1, 0) span 1000 x 0 along the bottom
// edge. A sizeDelta of (-40, 80) makes the size 960 x 80; a centred pivot puts the anchor point at
// (0, -300), and an anchoredPosition of (0, 40) gives a local position of (0, -260). The local z
// is kept.
void RectTransform::Apply(Rect parent) {
    Vec2 lo{parent.x + m_anchorMin.x * parent.w, parent.y + m_anchorMin.y * parent.h};
    Vec2 hi{parent.x + m_anchorMax.x * parent.w, parent.y + m_anchorMax.y * parent.h};
    m_size = (hi - lo) + m_sizeDelta;
    m_anchorPoint = {lo.x + (hi.x - lo.x) * m_pivot.x, lo.y + (hi.y - lo.y) * m_pivot.y};
    Vec2 local = m_anchorPoint + m_anchoredPosition;
    Vec3 now = transform().localPosition();
    if (now.x != local.x || now.y != local.y) transform().SetLocalPosition({local, now.z});
    m_placed = true;
}

void RectTransform::Layout() {
    Sync();
    Place();
}

void RectTransform::Place() {
    Canvas* own = gameObject().GetComponent<Canvas>();
    if (own && own->isRootCanvas()) {
        // The canvas places and sizes its own object; anchors mean nothing at the root.
        m_size = own->CanvasSize();
        m_anchorPoint = transform().localPosition().xy();
        // Stops Sync from taking the position the canvas chose for an anchored one.
        m_placed = false;
    } else if (RectTransform* parent = parentRect()) {
        Apply(parent->rect());
    } else {
        // With no rectangle above, the anchors collapse to the origin and the size is sizeDelta
        // alone.
        Apply({0, 0, 0, 0});
    }
    LayoutBelow(transform());
}

void RectTransform::LayoutBelow(Transform& t) {
    for (Transform* child : t.children()) {
        // Layout goes on to the child's own descendants through Place, so this loop need not
        // descend there itself.
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->Layout();
        else LayoutBelow(*child);  // a plain object between UI elements
    }
}

}  // namespace eng
