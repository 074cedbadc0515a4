// The machine's services: a seeded random source, message boxes in the game's style, a switch
// for every tooltip of the application, the help window and quitting.
#include "qt_platform.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <utility>

#include "help_viewer.h"
#include "messages.h"
#include "window_layout.h"

// Qt has no switch for all tooltips: this filter on the application swallows them while off.
class TooltipSwitch : public QObject {
public:
    using QObject::QObject;
    bool enabled = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!enabled && event->type() == QEvent::ToolTip) return true;
        return QObject::eventFilter(watched, event);
    }
};

// A box with the application title as caption, no icon and one "OK" button that Enter and Escape
// also press. QMessageBox wraps its text at 500 pixels at most; this one wraps at half the screen's
// width and sits in the middle of the screen. One box shows every message in turn: it is made
// once, and hidden rather than deleted when closed.
class GameMessageBox : public QMessageBox {
public:
    GameMessageBox() {
        setWindowTitle(QGuiApplication::applicationDisplayName());
        setIcon(QMessageBox::NoIcon);
        setTextFormat(Qt::PlainText);
        // TRANSLATORS: the button that closes a message.
        ok_ = addButton(window_layout::qs(pilvo::trc("message", "OK")), QMessageBox::AcceptRole);
        setDefaultButton(ok_);
        setEscapeButton(ok_);
        ok_->installEventFilter(this);
        installEventFilter(this);
        setWindowModality(Qt::ApplicationModal);
        QObject::connect(this, &QDialog::finished, this, [this] {
            // With no window manager nothing hands the keyboard back to the window the box came from.
            if (from_) from_->activateWindow();
            if (auto closed = std::exchange(closed_, {})) closed();
        });
    }

    void present(const QString& text, std::function<void()> closed) {
        from_ = QApplication::activeWindow();
        closed_ = std::move(closed);
        setText(text);
        show();
    }

protected:
    // QMessageBox sizes itself by its own rule as it shows and on every layout request, laying its
    // text out anew several times over each time, and the size fitToScreen gives it afterwards
    // stands as long as the label's width is fixed: the box is sized here alone, once a show.
    void showEvent(QShowEvent* event) override {
        // As QMessageBox tells it: screen readers read the box out as an alert.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
        QDialog::showEvent(event);  // NOLINT(bugprone-parent-virtual-call): past QMessageBox's sizing
        fitToScreen();
    }

    bool event(QEvent* event) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): past QMessageBox's sizing
        if (event->type() == QEvent::LayoutRequest) return QDialog::event(event);
        return QMessageBox::event(event);
    }

    // A key held down since before the box opened, as Enter on the round's button, repeats: the
    // box closes only on a press of its own.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool closing = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                 key->key() == Qt::Key_Escape || key->key() == Qt::Key_Space;
            if (closing && key->isAutoRepeat()) return true;
            // QMessageBox finds the button Escape presses as it shows, which showEvent leaves out.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                ok_->click();
                return true;
            }
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void fitToScreen() {
        const QRect area = screen()->availableGeometry();
        // Each change of the label's wrapping lays its text out again: it changes only when it must.
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            const int limit = area.width() / 2;
            if (label->wordWrap()) label->setWordWrap(false);
            const int natural = label->sizeHint().width();
            if (natural > limit) label->setWordWrap(true);
            label->setFixedWidth(std::min(natural, limit));
        }
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout()->activate();
        const int width = std::max(layout()->totalMinimumSize().width(), titleWidth(area.width()));
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }

    // At least as wide as QMessageBox makes a box for its title, which its title bar would show.
    int titleWidth(int screenWidth) const {
        const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        return std::min(metrics.horizontalAdvance(windowTitle()) + 50, hardLimit);
    }

    QPushButton* ok_;
    QPointer<QWidget> from_;
    std::function<void()> closed_;
};

QtPlatform::QtPlatform(std::uint64_t seed, QString helpFile, QString helpLanguage)
    : random_(seed), helpFile_(std::move(helpFile)), helpLanguage_(std::move(helpLanguage)),
      tooltipSwitch_(std::make_unique<TooltipSwitch>()) {
    qApp->installEventFilter(tooltipSwitch_.get());
}

// A deleted filter leaves the application's list by itself.
QtPlatform::~QtPlatform() = default;

int QtPlatform::Random(int n) { return random_.Random(n); }

// A message asked for while another is still open, which the game never does, gets a box of its own.
void QtPlatform::showMessage(const QString& text, std::function<void()> closed) {
    if (!messageBox_ || messageBox_->isVisible()) {
        if (messageBox_) messageBox_.release()->setAttribute(Qt::WA_DeleteOnClose);
        messageBox_ = std::make_unique<GameMessageBox>();
    }
    messageBox_->present(text, std::move(closed));
}

void QtPlatform::setTooltipsEnabled(bool on) {
    tooltipSwitch_->enabled = on;
    if (!on) QToolTip::hideText();
}

void QtPlatform::showHelp() {
    if (!helpViewer_) {
        auto viewer = std::make_unique<HelpViewer>();
        if (!viewer->load(helpFile_, helpLanguage_)) {
            showMessage(window_layout::qs(pilvo::fill(pilvo::tr("The help file {file} could not be found."),
                                                      {{"file", QDir::toNativeSeparators(helpFile_).toStdString()}})),
                        {});
            return;
        }
        helpViewer_ = std::move(viewer);
    }
    helpViewer_->present();
}

void QtPlatform::terminate() { QCoreApplication::quit(); }
