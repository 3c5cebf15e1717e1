#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>
#include <optional>

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace platform::display {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform applied after `first`.
    Matrix after(const Matrix& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    // None when the transform squashes space flat (a scale of 0).
    std::optional<Matrix> inverted() const {
        double det = a * d - b * c;
        if (std::abs(det) < 1e-12) return std::nullopt;
        return Matrix{
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    // The axis-aligned box around the transformed rectangle.
    Rectangle apply(const Rectangle& r) const {
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}),
                      apply(Point{r.x, r.bottom()}), apply(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace platform::display
