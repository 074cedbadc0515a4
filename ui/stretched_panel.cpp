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

// The style draws its panel into a picture of its own and lays that on the painter whenever the
// painter does not scale, as here; the picture's pixels do not depend on where it is laid.
bool drawnAsPicture(const QPainter& painter) {
    return painter.deviceTransform().type() <= QTransform::TxTranslate &&
           painter.worldTransform().type() <= QTransform::TxTranslate && painter.device() != nullptr &&
           painter.device()->devicePixelRatio() == 1.0 && qApp->devicePixelRatio() == 1.0;
}

// The narrow panel's columns, its middle one repeated to the full width.
QImage widened(const QImage& narrow, int width) {
    QImage wide(width, narrow.height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < narrow.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(narrow.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(wide.scanLine(y));
        std::copy(from, from + kSide, to);
        std::fill(to + kSide, to + width - kSide, from[kSide]);
        std::copy(from + kNarrow - kSide, from + kNarrow, to + width - kSide);
    }
    return wide;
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
    painter->drawImage(option->rect.topLeft(), widened(narrow, option->rect.width()));
    return true;
}
