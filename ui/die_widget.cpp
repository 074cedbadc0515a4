// The die draws the same whether enabled or not: a disabled die only ignores clicks.
#include "die_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include "die_art.h"
#include "messages.h"
#include "window_layout.h"

namespace {

// Tells assistive technology the die's face and lets it press the die like a click.
class DieAccessible : public QAccessibleWidget {
public:
    explicit DieAccessible(DieWidget* die) : QAccessibleWidget(die, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return die()->description();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) die()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    DieWidget* die() const { return static_cast<DieWidget*>(widget()); }
};

QAccessibleInterface* dieAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("DieWidget") && object && object->isWidgetType())
        return new DieAccessible(static_cast<DieWidget*>(object));
    return nullptr;
}

}  // namespace

DieWidget::DieWidget(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(dieAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DieWidget::showModel(const pilvo::DieModel& model) {
    const QColor colour(model.colour.red, model.colour.green, model.colour.blue);
    const QString description = window_layout::qs(model.description);
    const bool changed = model.face != face_ || colour != colour_ || model.isBoss() != boss_;
    face_ = model.face;
    colour_ = colour;
    boss_ = model.isBoss();
    setEnabled(model.enabled);
    if (changed) update();
    if (description == description_) return;
    description_ = description;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void DieWidget::press() {
    if (isEnabled()) emit clicked();
}

// The three dice often show the same face in the same colour, as they do when the window opens:
// each such picture is drawn once and kept. Only a painter that does not scale takes the kept
// picture, so that dense screens and scaled renderings stay sharp.
void DieWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (painter.deviceTransform().type() > QTransform::TxTranslate) {
        paintPicture(painter);
        return;
    }
    const QString key = QStringLiteral("pilvo-die-%1-%2-%3x%4")
                            .arg(face_)
                            .arg(colour_.rgba(), 0, 16)
                            .arg(width())
                            .arg(height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size());
        QPainter onPicture(&picture);
        paintPicture(onPicture);
        onPicture.end();
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

void DieWidget::paintPicture(QPainter& painter) const {
    painter.fillRect(rect(), colour_);
    painter.setRenderHint(QPainter::Antialiasing);
    pilvo::art::paintDie(painter, QRectF(rect()).adjusted(1, 1, -1, -1), face_);
}

void DieWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void DieWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) press();
}
