#pragma once
#include <vector>

#include "collider.h"

namespace eng {

/// A closed outline, convex or not: `points` is one outline, `paths` adds more (each a
/// separate outline). Concave outlines are split into convex pieces of at most 8 points.
/// Outlines must not cross themselves.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;
    std::vector<std::vector<Vec2>> paths;

    void BuildShapes(const Affine2& toFrame, ColliderShapes& out) const override;
    bool GeometryChanged() const override {
        return points != m_builtPoints || paths != m_builtPaths || offset != m_builtOffset;
    }
    /// The convex pieces in the object's local space (offset applied).
    const std::vector<std::vector<Vec2>>& pieces() const;

protected:
    void RememberGeometry() override;

private:
    std::vector<Vec2> m_builtPoints;
    std::vector<std::vector<Vec2>> m_builtPaths;
    Vec2 m_builtOffset;
    mutable std::vector<std::vector<Vec2>> m_pieces;
    mutable std::vector<Vec2> m_piecesPoints;
    mutable std::vector<std::vector<Vec2>> m_piecesPaths;
    mutable Vec2 m_piecesOffset;
    mutable bool m_piecesValid = false;
};

}  // namespace eng
