// Our own die art: a white die in perspective with its pips on the top face, drawn as vectors.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace pilvo::art {

// Draws a die showing `face` (1..6) inside `box`, leaving the area around it untouched.
void paintDie(QPainter& painter, const QRectF& box, int face);

// The window's icon: three white dice, two side by side and one resting on them.
QIcon windowIcon();

}  // namespace pilvo::art
