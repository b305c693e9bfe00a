#pragma once
#include "../core/component.h"
#include "../core/registry.h"

namespace eng {

class Canvas;

/// The rectangle of a UI element, laid out in its parent's rectangle (Unity's rules):
/// the anchors are fractions of the parent rectangle; the element's size is the anchors'
/// span plus sizeDelta; anchoredPosition places its pivot relative to the anchors' point.
/// Scale and rotation are the object's own transform. The layout writes the object's local
/// position; moving the transform directly (a position tween) moves anchoredPosition with it.
/// Scene fields: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
class RectTransform : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& t);

    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    Vec2 pivot() const { return m_pivot; }
    Vec2 sizeDelta() const { return m_sizeDelta; }
    Vec2 anchoredPosition() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    /// Sets the size whatever the anchors (sizeDelta takes the difference).
    void SetSize(Vec2 size);

    /// The element's rectangle in its own local units, the pivot at the origin.
    Rect rect() const;
    Vec2 size() const { return m_size; }
    /// The nearest RectTransform above, or null (a canvas root).
    RectTransform* parentRect() const;
    /// The canvas this element belongs to (the nearest above, itself included).
    Canvas* canvas() const;

    /// Screen pixels (origin bottom-left) of a point in this element's local units.
    Vec2 LocalToScreen(Vec2 local) const;
    /// The element's local point under a screen pixel.
    Vec2 ScreenToLocal(Vec2 screen) const;
    /// Local units to screen pixels, through its canvas.
    Affine2 LocalToScreenMatrix() const;
    /// Centre of the rectangle on the screen.
    Vec2 ScreenCenter() const { return LocalToScreen(rect().center()); }

    /// Recomputes this element and everything under it from the parent's rectangle (a root
    /// canvas takes the size its canvas gives it).
    void Layout();

    void Awake() override;
    void OnEnable() override;

private:
    void Sync();
    void Place();
    void Apply(Rect parent);
    static void LayoutBelow(Transform& t);

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    Vec2 m_sizeDelta{100, 100};
    Vec2 m_anchoredPosition;
    Vec2 m_size{100, 100};
    Vec2 m_anchorPoint;        // where the pivot sits at anchoredPosition (0, 0)
    bool m_placed = false;
};

}  // namespace eng
