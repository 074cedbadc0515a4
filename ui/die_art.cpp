// The die's shape (die_shape.h) drawn with Qt: the pips are mapped onto the top face with a
// projective transform so they foreshorten.
#include "die_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTransform>
#include <array>
#include <cstddef>

#include "die_shape.h"

namespace pilvo::art {
namespace {

// Keeps the corners in the order given: drawPips() pairs them with the unit square's by position.
QPolygonF polygon(const std::array<die_shape::Point, 4>& corners) {
    QPolygonF shape;
    for (const die_shape::Point& p : corners) shape << QPointF(p.x, p.y);
    return shape;
}

void drawFace(QPainter& painter, const QPolygonF& face, const QColor& fill) {
    painter.setBrush(fill);
    painter.drawPolygon(face);
}

// A face's pips foreshortened onto the top face, in the die's own units. Mapping the circles
// through the projective transform breaks them into many short lines: each face's is mapped once,
// the first time it shows (every face has pips, so an empty path is one not mapped yet).
QPainterPath mappedPips(int face) {
    QTransform onTop;
    const QPolygonF unit({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)});
    if (!QTransform::quadToQuad(unit, polygon(die_shape::kTop), onTop)) return {};
    QPainterPath pips;
    for (const die_shape::Point& p : die_shape::pips(face))
        pips.addEllipse(QPointF(p.x, p.y), die_shape::kPipRadius, die_shape::kPipRadius);
    return onTop.map(pips);
}

const QPainterPath& pipsOnTop(int face) {
    static std::array<QPainterPath, 6> mapped;
    QPainterPath& pips = mapped[static_cast<std::size_t>(face - 1)];
    if (pips.isEmpty()) pips = mappedPips(face);
    return pips;
}

void drawPips(QPainter& painter, int face) {
    const QPainterPath& pips = pipsOnTop(face);
    if (pips.isEmpty()) return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(pips);
}

}  // namespace

void paintDie(QPainter& painter, const QRectF& box, int face) {
    if (face < 1 || face > 6) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    painter.scale(box.width() / die_shape::kDesign, box.height() / die_shape::kDesign);
    QPen edge(QColor(40, 40, 40), 1.2);
    edge.setJoinStyle(Qt::RoundJoin);
    painter.setPen(edge);
    // The far edges of the top face run from back-left, clockwise, so the front edge is nearest.
    const QPolygonF top = polygon(die_shape::kTop);
    drawFace(painter, polygon(die_shape::kFront), QColor(222, 222, 222));
    drawFace(painter, polygon(die_shape::kSide), QColor(176, 176, 176));
    drawFace(painter, top, Qt::white);
    drawPips(painter, face);
    painter.restore();
}

QIcon windowIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        // A die takes 9/16 of the icon: at 16 pixels s is 9 and below is 7, so the lower two
        // overlap by 2 in the middle. The third starts at 7 - 4.95 = 2.05 and is painted last,
        // over both.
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
