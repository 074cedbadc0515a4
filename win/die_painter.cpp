// The cube's three faces as polygons on the 64 x 64 design grid, scaled to the die's box; the pips
// are circles on the unit square of the top face, mapped onto it with a projective transform so
// that they foreshorten, as the page draws them (web/dice.js).
#include "die_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <objidl.h>
#include <gdiplus.h>

#include "die_shape.h"

namespace win {
namespace {

namespace shape = pilvo::die_shape;

// The projective map of the unit square onto the quadrilateral q: (0,0) to q[0], (1,0) to q[1],
// (1,1) to q[2] and (0,1) to q[3].
class SquareToQuad {
public:
    // The map is x = (a u + b v + x0) / (g u + h v + 1), and y alike with d and e. The corner at
    // (1,1) gives g and h, which must come first because a, b, d and e are built from them. For a
    // parallelogram sx and sy are 0, so g and h are 0 and the map is a plain affine one.
    explicit SquareToQuad(const std::array<shape::Point, 4>& q) : x0_(q[0].x), y0_(q[0].y) {
        const double sx = q[0].x - q[1].x + q[2].x - q[3].x, sy = q[0].y - q[1].y + q[2].y - q[3].y;
        const double dx1 = q[1].x - q[2].x, dx2 = q[3].x - q[2].x, dy1 = q[1].y - q[2].y, dy2 = q[3].y - q[2].y;
        // den is zero when the two sides that meet at q[2] are parallel, so those corners must not
        // lie on one line.
        const double den = dx1 * dy2 - dx2 * dy1;
        g_ = (sx * dy2 - dx2 * sy) / den;
        h_ = (dx1 * sy - sx * dy1) / den;
        a_ = q[1].x - q[0].x + g_ * q[1].x;
        b_ = q[3].x - q[0].x + h_ * q[3].x;
        d_ = q[1].y - q[0].y + g_ * q[1].y;
        e_ = q[3].y - q[0].y + h_ * q[3].y;
    }
    shape::Point operator()(double u, double v) const {
        const double w = g_ * u + h_ * v + 1;
        return {(a_ * u + b_ * v + x0_) / w, (d_ * u + e_ * v + y0_) / w};
    }

private:
    double x0_, y0_, a_ = 0, b_ = 0, d_ = 0, e_ = 0, g_ = 0, h_ = 0;
};

constexpr int kPipPoints = 20;

// One pixel stays free at each edge and the shorter side sets the scale, so the die keeps its
// shape in an oblong box, at its top left. A box 130 pixels square leaves 128, a scale of 2 on the
// 64 x 64 grid.
class Grid {
public:
    Grid(const RECT& box)
        : left_(box.left + 1.0), top_(box.top + 1.0),
          scale_(std::min(box.right - box.left - 2.0, box.bottom - box.top - 2.0) / shape::kDesign) {}
    Gdiplus::PointF at(shape::Point p) const {
        return {static_cast<Gdiplus::REAL>(left_ + p.x * scale_), static_cast<Gdiplus::REAL>(top_ + p.y * scale_)};
    }
    double scale() const { return scale_; }

private:
    double left_, top_, scale_;
};

void fillFace(Gdiplus::Graphics& graphics, const Grid& grid, const std::array<shape::Point, 4>& corners,
              const Gdiplus::Color& fill, const Gdiplus::Pen& edge) {
    std::array<Gdiplus::PointF, 4> points;
    std::transform(corners.begin(), corners.end(), points.begin(), [&grid](shape::Point p) { return grid.at(p); });
    const Gdiplus::SolidBrush brush(fill);
    graphics.FillPolygon(&brush, points.data(), 4);
    graphics.DrawPolygon(&edge, points.data(), 4);
}

// Each corner of a pip's polygon is mapped by itself, since a projective map does not keep a
// circle a circle. With 20 corners the step is 18 degrees, so i = 5 is a quarter turn.
void fillPips(Gdiplus::Graphics& graphics, const Grid& grid, int face) {
    const SquareToQuad onTop(shape::kTop);
    const Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    for (const shape::Point& pip : shape::pips(face)) {
        std::array<Gdiplus::PointF, kPipPoints> points;
        for (int i = 0; i < kPipPoints; ++i) {
            const double angle = 2 * std::numbers::pi * i / kPipPoints;
            points[static_cast<std::size_t>(i)] = grid.at(
                onTop(pip.x + shape::kPipRadius * std::cos(angle), pip.y + shape::kPipRadius * std::sin(angle)));
        }
        graphics.FillPolygon(&black, points.data(), kPipPoints);
    }
}

}  // namespace

// The token must live from before the first die is painted until after the last, as the destructor
// shuts GDI+ down with it.
GdiPlus::GdiPlus() {
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiPlus::~GdiPlus() { Gdiplus::GdiplusShutdown(token_); }

void paintDie(HDC dc, const RECT& box, int face, pilvo::Rgb background) {
    Gdiplus::Graphics graphics(dc);
    const Gdiplus::SolidBrush fill(Gdiplus::Color(255, static_cast<BYTE>(background.red),
                                                  static_cast<BYTE>(background.green), static_cast<BYTE>(background.blue)));
    graphics.FillRectangle(&fill, static_cast<INT>(box.left), static_cast<INT>(box.top),
                           static_cast<INT>(box.right - box.left), static_cast<INT>(box.bottom - box.top));
    // Any other face leaves just the background, which already covers the whole box.
    if (face < 1 || face > 6) return;
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Grid grid(box);
    Gdiplus::Pen edge(Gdiplus::Color(255, 40, 40, 40), static_cast<Gdiplus::REAL>(1.2 * grid.scale()));
    edge.SetLineJoin(Gdiplus::LineJoinRound);
    // Each face paints over the edges it shares with those before it, and the pips come last, or
    // the white top would hide them.
    fillFace(graphics, grid, shape::kFront, Gdiplus::Color(255, 222, 222, 222), edge);
    fillFace(graphics, grid, shape::kSide, Gdiplus::Color(255, 176, 176, 176), edge);
    fillFace(graphics, grid, shape::kTop, Gdiplus::Color(255, 255, 255, 255), edge);
    fillPips(graphics, grid, face);
}

}  // namespace win
