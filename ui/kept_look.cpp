#include "kept_look.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScopedValueRollback>
#include <QSet>
#include <QWidget>

namespace {

// The looks seen once, of every kept control. A list's text changes with the rates, so looks
// that never come back pile up: the record starts again when it grows past what a game shows.
bool seenBefore(const QString& key) {
    static QSet<QString> seen;
    if (seen.contains(key)) return true;
    if (seen.size() >= 256) seen.clear();
    seen.insert(key);
    return false;
}

}  // namespace

bool KeptLook::show(QWidget& widget, const QString& look) {
    if (keeping_) return false;
    QWidget* behind = widget.parentWidget();
    const QColor background = behind ? behind->palette().color(behind->backgroundRole()) : Qt::transparent;
    const qreal ratio = widget.devicePixelRatioF();
    // The same look at another size, scale, behind colour or palette is another picture.
    const QString key = QStringLiteral("pilvo-look:%1:%2x%3@%4:%5:%6:")
                            .arg(widget.metaObject()->className())
                            .arg(widget.width())
                            .arg(widget.height())
                            .arg(ratio)
                            .arg(background.rgba(), 0, 16)
                            .arg(widget.palette().cacheKey()) +
                        look;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        if (!seenBefore(key)) return false;
        picture = QPixmap((QSizeF(widget.size()) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(background);
        {
            const QScopedValueRollback busy(keeping_, true);
            widget.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
        }
        QPixmapCache::insert(key, picture);
    }
    QPainter painter(&widget);
    painter.drawPixmap(0, 0, picture);
    return true;
}
