#include "kept_look.h"

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <memory>

namespace {

// The picture painted as the widget itself would be: a painter on a widget starts with its
// font, its foreground as the pen, its background and its direction.
QPixmap paintPicture(const QWidget& widget, const QColor& background, qreal ratio,
                     const std::function<void(QPainter&)>& paint) {
    QPixmap picture((QSizeF(widget.size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QPainter painter(&picture);
    const QPalette& palette = widget.palette();
    // A painter takes of a font only what the font sets itself, and a control's inherited font may
    // set nothing: the widget's font whole, as its own painter starts with it.
    QFont font = widget.font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    painter.setFont(font);
    painter.setPen(QPen(palette.brush(widget.foregroundRole()), 1));
    painter.setBackground(palette.brush(widget.backgroundRole()));
    painter.setLayoutDirection(widget.layoutDirection());
    paint(painter);
    return picture;
}

// The looks seen, each with its picture once it has come back; a look seen once holds a null
// picture at the cost of one kilobyte, which is about what its key and its place cost. The least
// recently shown is given up first, so a list's looks that never come back, as its rates change,
// leave in time. Bounded by their own size rather than left in the shared pixmap cache, whose ten
// megabytes a game's changing rates would fill over its rounds: what a game shows again fits in
// far less.
constexpr qsizetype kKeptKilobytes = 1024;

QCache<QString, QPixmap>& keptLooks() {
    static QCache<QString, QPixmap> looks(kKeptKilobytes);
    return looks;
}

qsizetype kilobytes(const QPixmap& picture) {
    return qsizetype(picture.width()) * picture.height() * picture.depth() / 8 / 1024 + 1;
}

}  // namespace

qsizetype KeptLook::keptKilobytes() { return keptLooks().totalCost(); }

bool KeptLook::show(QWidget& widget, const QString& look, const std::function<void(QPainter&)>& paint) {
    QWidget* behind = widget.parentWidget();
    const Setting setting{widget.size(), widget.devicePixelRatioF(), widget.font(), widget.palette().cacheKey(),
                          behind ? behind->palette().color(behind->backgroundRole()) : QColor(Qt::transparent)};
    if (keyStart_.isEmpty() || !(setting == setting_)) {
        setting_ = setting;
        keyStart_ = QStringLiteral("pilvo-look:%1:%2x%3@%4:%5:%6:%7:")
                        .arg(widget.metaObject()->className())
                        .arg(setting.size.width())
                        .arg(setting.size.height())
                        .arg(setting.ratio)
                        .arg(setting.background.rgba(), 0, 16)
                        .arg(setting.palette)
                        .arg(setting.font.key());
    }
    const QString key = keyStart_ + look;
    const QPixmap* picture = keptLooks().object(key);
    if (!picture) {
        keptLooks().insert(key, new QPixmap, 1);
        return false;
    }
    if (picture->isNull()) {
        auto made = std::make_unique<QPixmap>(paintPicture(widget, setting.background, setting.ratio, paint));
        const qsizetype cost = kilobytes(*made);
        picture = made.get();
        // A picture larger than the whole room is not kept: the class paints it as it is.
        if (!keptLooks().insert(key, made.release(), cost)) return false;
    }
    QPainter painter(&widget);
    painter.drawPixmap(0, 0, *picture);
    return true;
}
