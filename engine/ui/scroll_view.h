#pragma once
#include <functional>

#include "../core/registry.h"
#include "../input/pointer.h"

namespace eng {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Scrolls a content rectangle inside a viewport by dragging, horizontally, vertically or
/// both. Let go, it glides on (inertia) and slows by decelerationRate per second; pulled
/// past an end it stretches with resistance and springs back (Elastic, taking about
/// `elasticity` seconds) or stops at the end (Clamped). Timing is real time.
/// Scene fields: content, viewport (default: this element), horizontal, vertical,
/// movementType ("Unrestricted", "Elastic", "Clamped"), elasticity, inertia,
/// decelerationRate, onValueChanged (a binding called with the normalised position on the
/// scroll axis: horizontal if it scrolls horizontally, else vertical; 0 is the left or
/// bottom end).
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IPointerDownHandler, public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Binding onValueChanged;
    /// Viewport units one wheel notch moves. A view that scrolls one way only takes the
    /// wheel's other axis too: down or right goes on to the right or down end.
    float scrollSensitivity = 120;
    /// Called with the whole normalised position whenever it changes.
    std::function<void(Vec2)> valueChangedAction;

    /// 0..1 on each axis (0: the content's left or bottom end shows).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    Vec2 velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {}; }
    bool isDragging() const { return m_dragging; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move to sit inside the view again.
    Vec2 Offset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalized(float value, int axis);
    void Notify();

    Vec2 m_velocity;
    bool m_dragging = false;
    Vec2 m_pointerStart;
    Vec2 m_contentStart;
    Vec2 m_prevPosition;
    Bounds m_prevContent, m_prevView;
    bool m_hasPrev = false;
};

}  // namespace eng
