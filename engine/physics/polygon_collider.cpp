/*
 * Cuts the collider's outlines into convex pieces and hands them over as polygons for its
 * fixtures. The pieces are cached in local space, so a new frame only needs them mapped again, not
 * split again.
 */
#include "polygon_collider.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "../core/log.h"
#include "../core/registry.h"
#include "convex.h"

namespace eng {

const std::vector<std::vector<Vec2>>& PolygonCollider2D::pieces() const {
    // The outlines are public and can be edited directly, so the cache is checked by comparing
    // values with the copies it was made from.
    if (m_piecesValid && m_piecesPoints == points && m_piecesPaths == paths && m_piecesOffset == offset) return m_pieces;
    m_pieces.clear();
    m_piecesPoints = points;
    m_piecesPaths = paths;
    m_piecesOffset = offset;
    m_piecesValid = true;
    std::vector<const std::vector<Vec2>*> outlines;
    // An empty `points` is skipped quietly, so a collider may use `paths` alone; an empty path
    // gets the warning below.
    if (!points.empty()) outlines.push_back(&points);
    for (const auto& path : paths) outlines.push_back(&path);
    for (const auto* outline : outlines) {
        std::vector<Vec2> moved(*outline);
        for (Vec2& p : moved) p += offset;
        if (moved.size() < 3) {
            Log::Warn("PolygonCollider2D on ", gameObject().Path(), ": an outline needs 3 points or more, it has ",
                      moved.size());
            continue;
        }
        if (!SplitConvex(moved, b2_maxPolygonVertices, m_pieces))
            Log::Warn("PolygonCollider2D on ", gameObject().Path(),
                      ": an outline crosses itself or has no area; it collides as its convex hull, if at all");
    }
    return m_pieces;
}

// These copies are separate from those in pieces(), which any call may refresh; sharing them would
// hide an edit from GeometryChanged.
void PolygonCollider2D::RememberGeometry() {
    m_builtPoints = points;
    m_builtPaths = paths;
    m_builtOffset = offset;
}

void PolygonCollider2D::BuildShapes(const Affine2& toFrame, ColliderShapes& out) const {
    // A mirroring transform, such as scale (-1, 1) with determinant -1, flips the winding;
    // reversing the points restores it.
    const bool mirrored = toFrame.Determinant() < 0;
    for (const auto& piece : pieces()) {
        std::vector<Vec2> mapped;
        mapped.reserve(piece.size());
        for (Vec2 p : piece) mapped.push_back(toFrame.Apply(p));
        if (mirrored) std::reverse(mapped.begin(), mapped.end());
        out.polygons.push_back(std::move(mapped));
    }
}

ENG_REGISTER(PolygonCollider2D, [](auto& t) {
    t.Base("Collider2D").Field("points", &PolygonCollider2D::points)
        .Range(kCoordinate)
        .Field("paths", &PolygonCollider2D::paths)
        .Range(kCoordinate);
});

}  // namespace eng
