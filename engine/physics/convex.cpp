#include "convex.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Turn at b going a -> b -> c, relative to the edge lengths (the sine of the turn).
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    Vec2 u = b - a, v = c - b;
    float lu = u.Length(), lv = v.Length();
    if (lu <= 0 || lv <= 0) return 0;
    return Cross(u, v) / (lu * lv);
}

constexpr float kStraight = 1e-5f;  // turns smaller than this count as straight

// Drops repeated and collinear points, so every remaining corner really turns.
std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
    float extent = 0;
    for (Vec2 p : in) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    const float weld = std::max(extent, 1e-6f) * 1e-6f;
    std::vector<Vec2> pts;
    for (Vec2 p : in)
        if (pts.empty() || Vec2::Distance(pts.back(), p) > weld) pts.push_back(p);
    while (pts.size() > 1 && Vec2::Distance(pts.front(), pts.back()) <= weld) pts.pop_back();
    bool removed = true;
    while (removed && pts.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            size_t n = pts.size();
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if (std::fabs(Turn(a, b, c)) < kStraight && Vec2::Dot(b - a, c - b) > 0) {
                pts.erase(pts.begin() + long(i));
                removed = true;
            }
        }
    }
    return pts;
}

// The smallest corner angle of a triangle, radians: ears with a larger one give no slivers.
float MinAngle(Vec2 a, Vec2 b, Vec2 c) {
    auto angle = [](Vec2 at, Vec2 p, Vec2 q) {
        Vec2 u = p - at, v = q - at;
        return std::fabs(std::atan2(Cross(u, v), Vec2::Dot(u, v)));
    };
    return std::min({angle(a, b, c), angle(b, c, a), angle(c, a, b)});
}

bool InsideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

bool IsConvexLoop(const std::vector<Vec2>& pts, const std::vector<int>& loop) {
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i)
        if (Turn(pts[size_t(loop[(i + n - 1) % n])], pts[size_t(loop[i])], pts[size_t(loop[(i + 1) % n])]) < -kStraight)
            return false;
    return true;
}

// Removes corners of a merged piece that no longer turn (where two pieces met in a line).
void DropStraight(const std::vector<Vec2>& pts, std::vector<int>& loop) {
    for (size_t i = 0; i < loop.size() && loop.size() > 3;) {
        size_t n = loop.size();
        if (std::fabs(Turn(pts[size_t(loop[(i + n - 1) % n])], pts[size_t(loop[i])], pts[size_t(loop[(i + 1) % n])])) <
            kStraight) {
            loop.erase(loop.begin() + long(i));
        } else {
            ++i;
        }
    }
}

// Joins p and q along their shared edge (a -> b in p, b -> a in q), if they share one.
bool MergeAlongSharedEdge(const std::vector<int>& p, const std::vector<int>& q, std::vector<int>& merged) {
    for (size_t i = 0; i < p.size(); ++i) {
        int a = p[i], b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            merged.clear();
            // p from b round to a, then q's points strictly between a and b.
            for (size_t k = 0; k < p.size(); ++k) merged.push_back(p[(i + 1 + k) % p.size()]);
            for (size_t k = 2; k < q.size(); ++k) merged.push_back(q[(j + k) % q.size()]);
            return true;
        }
    }
    return false;
}

// Whether segments ab and cd cross or touch.
bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    auto side = [](Vec2 p, Vec2 q, Vec2 r) { return Cross(q - p, r - p); };
    float d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {  // r on pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// No two edges meet except neighbours at their shared corner.
bool IsSimple(const std::vector<Vec2>& pts) {
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return false;
        }
    return true;
}

// Andrew's monotone chain, counter-clockwise.
std::vector<Vec2> Hull(std::vector<Vec2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (Vec2 p : pts) {
            while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], p - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(pts.begin(), pts.end());
    }
    return hull;
}

}  // namespace

float SignedArea2(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (size_t i = 0, n = outline.size(); i < n; ++i) sum += Cross(outline[i], outline[(i + 1) % n]);
    return sum;
}

bool IsConvex(const std::vector<Vec2>& outline) {
    std::vector<Vec2> pts = Clean(outline);
    if (pts.size() < 3) return false;
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<int> loop(pts.size());
    for (size_t i = 0; i < loop.size(); ++i) loop[i] = int(i);
    return IsConvexLoop(pts, loop);
}

bool SplitConvex(const std::vector<Vec2>& outline, int maxPoints, std::vector<std::vector<Vec2>>& out) {
    maxPoints = std::max(maxPoints, 3);
    std::vector<Vec2> pts = Clean(outline);
    if (pts.size() < 3) return false;
    if (!IsSimple(pts)) {
        // A crossed outline has no inside to speak of: its hull is the nearest honest shape.
        std::vector<Vec2> hull = Clean(Hull(pts));
        if (hull.size() >= 3) SplitConvex(hull, maxPoints, out);
        return false;
    }
    if (SignedArea2(pts) < 0) std::reverse(pts.begin(), pts.end());
    const int n = int(pts.size());
    std::vector<int> all(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) all[size_t(i)] = i;
    if (n <= maxPoints && IsConvexLoop(pts, all)) {
        out.push_back(pts);
        return true;
    }

    // Ear clipping: cut off a convex corner whose triangle holds no other point.
    std::vector<std::vector<int>> pieces;
    std::vector<int> ring = all;
    bool complete = true;
    while (ring.size() > 3) {
        const size_t m = ring.size();
        size_t best = m;
        float bestQuality = 0;
        for (size_t i = 0; i < m; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            Vec2 a = pts[size_t(ia)], b = pts[size_t(ib)], c = pts[size_t(ic)];
            if (Turn(a, b, c) <= kStraight) continue;
            bool empty = true;
            for (int j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                if (InsideOrOnTriangle(pts[size_t(j)], a, b, c)) { empty = false; break; }
            }
            if (!empty) continue;
            float quality = MinAngle(a, b, c);
            if (best == m || quality > bestQuality) { best = i; bestQuality = quality; }
        }
        if (best == m) { complete = false; break; }
        pieces.push_back({ring[(best + m - 1) % m], ring[best], ring[(best + 1) % m]});
        ring.erase(ring.begin() + long(best));
    }
    if (complete) pieces.push_back(ring);

    // Merge neighbours while the union stays convex and small enough for Box2D.
    for (bool merged = true; merged;) {
        merged = false;
        std::vector<int> candidate;
        for (size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!MergeAlongSharedEdge(pieces[i], pieces[j], candidate)) continue;
                DropStraight(pts, candidate);
                if (int(candidate.size()) > maxPoints || !IsConvexLoop(pts, candidate)) continue;
                pieces[i] = candidate;
                pieces.erase(pieces.begin() + long(j));
                merged = true;
            }
        }
    }
    for (auto& piece : pieces) {
        std::vector<Vec2> poly;
        for (int i : piece) poly.push_back(pts[size_t(i)]);
        if (std::fabs(SignedArea2(poly)) > 0) out.push_back(std::move(poly));
    }
    return complete;
}

}  // namespace eng
