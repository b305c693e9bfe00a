/*
 * Moves a content rectangle under a viewport from drags, wheel steps, glides and direct calls.
 * Input handlers write the content's anchoredPosition at once; LateUpdate then springs or glides
 * it when no drag is on, or measures the drag's velocity for the glide to come, and ends in
 * Notify. Offset is the shared judge of how far the content lies past an end. The positions Notify
 * stores are also what the next frame's drag velocity is measured from.
 */
#include "scroll_view.h"

#include <cmath>

#include "../core/time.h"
#include "../render/renderable.h"
#include "rect_transform.h"

namespace eng {

namespace {

const bool kEnums = [] {
    // The numbers follow the order of the enumerators in ScrollMovement, so a change there has to
    // be made here too.
    RegisterEnum<ScrollMovement>({{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    return true;
}();

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Pulling past an end moves the content less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches viewSize without reaching it: in a view of 1000, a pull of 1000 past the end
    // shows as about 355. The sign follows the pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target, as a camera follows: smooth at both ends.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) by a polynomial, which stays between 0 and 1 for any dt from 0 up, so a
    // long frame does not make the spring blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has reached or crossed the target from either side; the result is then
    // the target itself and the velocity comes to 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

ENG_REGISTER(ScrollView, [](auto& t) {
    t.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movementType", &ScrollView::movementType)
        .Field("elasticity", &ScrollView::elasticity)
        .Field("inertia", &ScrollView::inertia)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("onValueChanged", &ScrollView::onValueChanged);
});

RectTransform* ScrollView::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

ScrollView::Bounds ScrollView::ViewBounds() const {
    RectTransform* v = View();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    RectTransform* v = View();
    if (!content || !v) return {};
    // The content's corners in the viewport's local units.
    Affine2 toView = v->transform().worldToLocal() * content->transform().localToWorld();
    Rect b = MappedBounds(toView, content->rect());
    return {b.min(), b.max()};
}

// Measures the content as if already moved by delta, and leaves an axis that does not scroll at 0.
// With a view of 0 to 100 and content of 0 to 300, a delta of 20 opens a gap at the low end and
// returns -20. Unrestricted movement has no ends, so its offset is 0.
Vec2 ScrollView::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    // A content smaller than the view keeps to the view's left or top edge.
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float cMin = Axis(c.min, axis) + Axis(delta, axis), cMax = Axis(c.max, axis) + Axis(delta, axis);
        float vMin = Axis(view.min, axis), vMax = Axis(view.max, axis);
        if (cMax - cMin <= vMax - vMin) {
            float want = axis == 0 ? vMin - cMin : vMax - cMax;
            SetAxis(offset, axis, want);
        } else if (cMin > vMin) {
            SetAxis(offset, axis, vMin - cMin);
        } else if (cMax < vMax) {
            SetAxis(offset, axis, vMax - cMax);
        }
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (!content) return;
    Vec2 now = content->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // An unchanged position is dropped here, as setting it would lay out the whole content tree
    // again.
    if (position == now) return;
    content->SetAnchoredPosition(position);
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
        // For a view of 0 to 100 and content of -50 to 250, 200 units are hidden and the value is
        // 50 / 200 = 0.25. While stretched past an end the value leaves 0 to 1. Content that fits
        // has nothing to divide by, so it reads 1 or 0 by which side its low edge lies on.
        float value = hidden <= 0 ? (Axis(view.min, axis) > Axis(c.min, axis) ? 1.0f : 0.0f)
                                  : (Axis(view.min, axis) - Axis(c.min, axis)) / hidden;
        SetAxis(out, axis, value);
    }
    return out;
}

void ScrollView::SetNormalized(float value, int axis) {
    if (!content) return;
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
    // The inverse of normalizedPosition: 0.25 of 200 hidden units puts the content's low edge 50
    // below the view's. The value is not clamped, and the velocity is left alone, so a running
    // glide carries on from the new place.
    float wantMin = Axis(view.min, axis) - value * hidden;
    float move = wantMin - Axis(c.min, axis);
    if (std::fabs(move) < 0.001f) return;
    Vec2 p = content->anchoredPosition();
    // The content moves in its parent's units; the viewport usually is that parent.
    Vec2 step = axis == 0 ? Vec2{move, 0} : Vec2{0, move};
    Affine2 viewToParent = Affine2{};
    if (RectTransform* parent = content->parentRect(); parent && View())
        viewToParent = parent->transform().worldToLocal() * View()->transform().localToWorld();
    Vec2 local = viewToParent.ApplyVector(step);
    content->SetAnchoredPosition(p + local);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(position.x, 0);
    // Measures the bounds afresh, after the horizontal move has been applied.
    SetNormalized(position.y, 1);
}

void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalized(x, 0); }

void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalized(y, 1); }

// A press catches a gliding content even if no drag follows.
void ScrollView::OnPointerDown(PointerEventData&) { m_velocity = {}; }

void ScrollView::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!content || !v) return;
    m_velocity = {};
    m_dragging = true;
    // Both starting points are kept so that OnDrag can work from the total travel; adding up
    // single steps would compound the resistance at the ends.
    m_pointerStart = v->ScreenToLocal(e.position);
    m_contentStart = content->anchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!m_dragging || !content || !v) return;
    Vec2 delta = v->ScreenToLocal(e.position) - m_pointerStart;
    Vec2 position = m_contentStart + delta;
    // Where the content would be, and how far past the ends that is.
    Vec2 offset = Offset(position - content->anchoredPosition());
    // Brings the content back to the end first; Elastic then gives part of the pull back. Pulled
    // 1000 past the end of a view of 1000, the offset is -1000 and the content rests about 355
    // beyond the end.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    if (!content || m_dragging) return;
    // How far the view travels right and down; the content moves against it (y up).
    Vec2 along{e.scrollDelta.x, -e.scrollDelta.y};
    if (horizontal && !vertical && std::fabs(along.y) > std::fabs(along.x)) along = {along.y, 0};
    if (vertical && !horizontal && std::fabs(along.x) > std::fabs(along.y)) along = {0, along.x};
    // A scrollDelta of (0, -1) becomes an along of (0, 1) and raises the content by
    // scrollSensitivity, 120 units by default. In a view that scrolls only horizontally the same
    // notch moves it 120 to the left.
    const Vec2 delta{-along.x, along.y};
    // In viewport units, into the content's parent's, as the normalised setter does.
    Affine2 viewToParent = Affine2{};
    if (RectTransform* parent = content->parentRect(); parent && View())
        viewToParent = parent->transform().worldToLocal() * View()->transform().localToWorld();
    const Vec2 step = viewToParent.ApplyVector(delta * scrollSensitivity);
    m_velocity = {};
    Vec2 position = content->anchoredPosition() + step;
    // A wheel stops at the ends: no stretch to spring back from.
    position += Offset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollView::OnEnable() {
    // Makes the next Notify report the position even if nothing has moved since.
    m_hasPrev = false;
    m_velocity = {};
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    Vec2 offset = Offset({});
    // Content at rest inside its ends skips this block. A nonzero offset alone is enough to enter
    // it, for instance after the content or the view changed size.
    if (!m_dragging && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Axis(m_velocity, axis);
            if (movementType == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
                float p = Axis(position, axis);
                // The target is the end itself, position plus offset. The spring starts from the
                // glide's velocity, so running past an end turns into the pull back without a
                // jump.
                SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowing independent of the frame rate: at 0.135, a
                // velocity of 1000 is 135 after one second, however many frames that took. Below 1
                // unit per second it is cut to 0, as the decay alone would never end.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                SetAxis(position, axis, Axis(position, axis) + v * dt);
            } else {
                v = 0;
            }
            SetAxis(m_velocity, axis, v);
        }
        if (movementType == ScrollMovement::Clamped) {
            // Takes back whatever this frame's glide would carry past an end, and also pulls in
            // content that was already outside.
            Vec2 shift = Offset(position - content->anchoredPosition());
            position += shift;
        }
        SetContentPosition(position);
    }
    if (m_dragging && inertia && dt > 0) {
        // Has to run before Notify, which overwrites m_prevPosition with the current position. The
        // blend evens out jerky frames: at a dt of 0.02 the new speed counts for 0.2, and a
        // pointer held still before release lets the velocity die away.
        Vec2 now = (content->anchoredPosition() - m_prevPosition) / dt;
        m_velocity = Vec2::Lerp(m_velocity, now, std::min(1.0f, dt * 10));
    }
    Notify();
}

// Needs a non-null content, which LateUpdate has checked. The new state is stored before the
// listeners run, so a move made by a listener is noticed on the next frame instead of being lost.
void ScrollView::Notify() {
    Bounds view = ViewBounds(), c = ContentBounds();
    Vec2 position = content->anchoredPosition();
    bool changed = !m_hasPrev || !(view == m_prevView) || !(c == m_prevContent) || !(position == m_prevPosition);
    m_prevView = view;
    m_prevContent = c;
    m_prevPosition = position;
    if (!changed) return;
    // The first frame counts as a change, so a listener lays out what the view starts at.
    m_hasPrev = true;
    Vec2 n = normalizedPosition();
    if (valueChangedAction) valueChangedAction(n);
    onValueChanged.Invoke(Arg(horizontal ? n.x : n.y));
}

}  // namespace eng
