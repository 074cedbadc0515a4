// For start-up benchmark builds only: ends the program once its first window has been painted,
// so that a measurement runs from exec to the first frame and no further.
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstFrameExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                painted_ = true;
                // Queued, so the whole frame is painted and flushed before the program ends.
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool painted_ = false;
};

void installFirstFrameExit() { qApp->installEventFilter(new FirstFrameExit); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameExit)
