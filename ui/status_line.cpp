// The status line is the game's running commentary: assistive technology reads it, or the report
// of the round that came with it, as the line's name, and each change is announced once.
#include "status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "kept_look.h"

namespace {

class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<StatusLine*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

constexpr const char* kNotice = "pilvoRoundNotice";

// A notification naming the report. Screen readers speak a notification when it appears, whatever
// has the focus, so the report is heard once, as it happens, without moving the focus.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("StatusLine")) return new StatusAccessible(static_cast<StatusLine*>(object));
    if (object->objectName() == QLatin1String(kNotice)) return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// The line's text panel. It asks the status bar for one line's height and no width, whatever it
// shows: the bar, as wide as the window, then has no layout to work out again when the text
// changes, which would shape the new text once more only to measure it.
// The line goes back and forth between a few texts in a round: a text it shows again is shown
// from the picture kept of it (kept_look.h), with no text shaped again.
class Panel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return {0, oneLine()}; }
    QSize minimumSizeHint() const override { return {0, oneLine()}; }

protected:
    void paintEvent(QPaintEvent* event) override {
        const auto paint = [this](QPainter& painter) { paintText(painter); };
        if (!look_.show(*this, QStringLiteral("%1:").arg(isEnabled() ? 1 : 0) + text(), paint)) QLabel::paintEvent(event);
    }

private:
    // As a label with no frame, margin or indent paints its plain text.
    void paintText(QPainter& painter) const {
        QStyleOption option;
        option.initFrom(this);
        const bool rightToLeft = text().isRightToLeft();
        // A label keeps expanding tabs among its alignment flags, though alignment() leaves it out.
        const Qt::Alignment align(QFlag(alignment().toInt() | Qt::TextExpandTabs));
        const int direction = static_cast<int>(rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
        const int flags =
            static_cast<int>(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, align).toInt()) |
            direction;
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
    }

    // The height a label's own size hint has, laid out once: the hint lays the text out three
    // times (as one line, broken at every blank and unbroken), where the height of the one line,
    // which a plain label lays out 2000 pixels wide, is all the bar asks.
    int oneLine() const {
        if (height_ < 0 && !text().isEmpty()) {
            ensurePolished();
            height_ = QLabel::heightForWidth(kOneLineWidth);
        }
        return height_ < 0 ? QLabel::sizeHint().height() : height_;
    }
    static constexpr int kOneLineWidth = 2000;
    mutable int height_ = -1;
    KeptLook look_;
};

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), panel_(new Panel(this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // The window's green stops at the status line, which keeps the ordinary window colour.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(plain);
    setAutoFillBackground(true);
    panel_->setTextFormat(Qt::PlainText);
    addWidget(panel_, 1);
}

void StatusLine::announce(const QString& message) {
    QWidget*& notice = notices_[nextNotice_];
    if (notice == nullptr) {
        // Made on first use, not with the window. Nothing to see or click: a notice has no size
        // and stays outside the status bar's layout.
        if (!notices_.front()) {
            // The notices' own holder, outside the status bar's layout: a notice shown in the bar
            // itself would have the bar lay out its text again.
            noticeHolder_ = new QWidget(this);
            noticeHolder_->setFocusPolicy(Qt::NoFocus);
            noticeHolder_->setGeometry(0, 0, 0, 0);
            noticeHolder_->show();
        }
        notice = new QWidget(noticeHolder_);
        notice->setObjectName(QLatin1String(kNotice));
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
    }
    nextNotice_ = (nextNotice_ + 1) % notices_.size();
    notice->hide();
    notice->setAccessibleName(message);
    notice->show();
    emit announced(message);
}

QString StatusLine::text() const { return panel_->text(); }

void StatusLine::setText(const QString& text, const QString& report) {
    const QString spokenBefore = spokenText();
    const bool changed = text != panel_->text();
    if (changed) panel_->setText(text);
    if (!report.isEmpty() || changed) report_ = report;
    if (spokenText() != spokenBefore) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (changed) emit textChanged(text);
}
