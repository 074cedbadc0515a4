// For start-up benchmark builds only: ends the program once its first window has been painted,
// so that a measurement runs from exec to the first frame and no further. When the environment
// holds the wall-clock time of the exec (PILVO_EXEC_TIME, seconds since the epoch as bash's
// EPOCHREALTIME gives them), the time from there to the painted frame goes to the error output.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

void reportTimeSinceExec() {
    const QByteArray exec = qgetenv("PILVO_EXEC_TIME");
    bool ok = false;
    const double execSeconds = exec.toDouble(&ok);
    if (!ok) return;
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame after %.0f us\n", (now.count() - execSeconds) * 1e6);
}

class FirstFrameExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                painted_ = true;
                // Queued, so the whole frame is painted and flushed before the program ends.
                QMetaObject::invokeMethod(
                    qApp,
                    [] {
                        reportTimeSinceExec();
                        QCoreApplication::quit();
                    },
                    Qt::QueuedConnection);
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
