#include "stretched_panel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

// Columns kept whole on either side: the rounded corners, the outline's antialiasing and the inner
// light line all lie within the outer four, wherever the panel stands.
constexpr int kSide = 10;
constexpr int kNarrow = 2 * kSide + 1;
// The width of the strips the middle is laid in.
constexpr int kStrip = 64;

// The style draws its panel into a picture of its own and lays that on the painter whenever the
// painter does not scale, as here; the picture's pixels do not depend on where it is laid.
bool drawnAsPicture(const QPainter& painter) {
    return painter.deviceTransform().type() <= QTransform::TxTranslate &&
           painter.worldTransform().type() <= QTransform::TxTranslate && painter.device() != nullptr &&
           painter.device()->devicePixelRatio() == 1.0 && qApp->devicePixelRatio() == 1.0;
}

// The narrow panel laid across the width, without a picture of the whole: its sides once and its
// middle column in strips of a picture of that column, side by side.
void layWide(QPainter& painter, QPoint at, const QImage& narrow, int width) {
    const int height = narrow.height();
    const int middle = width - 2 * kSide;
    QImage strip(std::min(middle, kStrip), height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
        std::fill(row, row + strip.width(), reinterpret_cast<const QRgb*>(narrow.constScanLine(y))[kSide]);
    }
    painter.drawImage(at, narrow, QRect(0, 0, kSide, height));
    for (int x = 0; x < middle; x += strip.width())
        painter.drawImage(at + QPoint(kSide + x, 0), strip, QRect(0, 0, std::min(strip.width(), middle - x), height));
    painter.drawImage(at + QPoint(kSide + middle, 0), narrow, QRect(kNarrow - kSide, 0, kSide, height));
}

}  // namespace

bool drawStretchedPanel(const QStyle& base, const QStyleOption* option, QPainter* painter, const QWidget* widget) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || !painter || (button->features & QStyleOptionButton::Flat) ||
        option->rect.width() < 2 * kNarrow || option->rect.height() < 1 ||
        base.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 || !drawnAsPicture(*painter))
        return false;
    QStyleOptionButton narrowOption = *button;
    narrowOption.rect = QRect(0, 0, kNarrow, option->rect.height());
    QImage narrow(narrowOption.rect.size(), QImage::Format_ARGB32_Premultiplied);
    narrow.fill(0);
    QPainter onNarrow(&narrow);
    base.drawPrimitive(QStyle::PE_PanelButtonCommand, &narrowOption, &onNarrow, widget);
    onNarrow.end();
    layWide(*painter, option->rect.topLeft(), narrow, option->rect.width());
    return true;
}
