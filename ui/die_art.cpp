// The die is a cube seen from the front and above, its right side receding: the top face is a
// quadrilateral, and the pips are mapped onto it with a projective transform so they foreshorten.
#include "die_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <vector>

namespace pilvo::art {
namespace {

// The cube's corners on a 64 x 64 design grid.
constexpr QPointF kTopBackLeft{20, 5}, kTopBackRight{60, 5}, kTopFrontRight{46, 37},
    kTopFrontLeft{3, 37}, kBottomFrontLeft{3, 61}, kBottomFrontRight{46, 61},
    kBottomBackRight{60, 28};
constexpr double kDesign = 64.0;

// Pip centres on the unit square of the top face, by face - 1.
using Pip = std::array<double, 2>;
const std::array<std::vector<Pip>, 6> kPips{{
    {{0.5, 0.5}},
    {{0.25, 0.25}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
    {{0.25, 0.22}, {0.75, 0.22}, {0.25, 0.5}, {0.75, 0.5}, {0.25, 0.78}, {0.75, 0.78}},
}};
constexpr double kPipRadius = 0.115;

void drawFace(QPainter& painter, const QPolygonF& face, const QColor& fill) {
    painter.setBrush(fill);
    painter.drawPolygon(face);
}

void drawPips(QPainter& painter, const QPolygonF& top, int face) {
    QTransform onTop;
    const QPolygonF unit({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    if (!QTransform::quadToQuad(unit, top, onTop)) return;
    QPainterPath pips;
    for (const Pip& p : kPips[static_cast<std::size_t>(face - 1)])
        pips.addEllipse(QPointF(p[0], p[1]), kPipRadius, kPipRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(onTop.map(pips));
}

}  // namespace

void paintDie(QPainter& painter, const QRectF& box, int face) {
    if (face < 1 || face > 6) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / kDesign, box.height() / kDesign);
    QPen edge(QColor(40, 40, 40), 1.2);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    // The far edges of the top face run from back-left, clockwise, so the front edge is nearest.
    const QPolygonF top({kTopBackLeft, kTopBackRight, kTopFrontRight, kTopFrontLeft});
    drawFace(painter, QPolygonF({kTopFrontLeft, kTopFrontRight, kBottomFrontRight, kBottomFrontLeft}),
             QColor(222, 222, 222));
    drawFace(painter, QPolygonF({kTopFrontRight, kTopBackRight, kBottomBackRight, kBottomFrontRight}),
             QColor(176, 176, 176));
    drawFace(painter, top, Qt::white);
    drawPips(painter, top, face);
    painter.restore();
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        const double s = size / 2.0 + size / 16.0;
        const double below = size - s;
        paintDie(painter, QRectF(0, below, s, s), 5);
        paintDie(painter, QRectF(size - s, below, s, s), 2);
        paintDie(painter, QRectF((size - s) / 2.0, below - s * 0.55, s, s), 3);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace pilvo::art
