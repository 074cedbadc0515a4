// The status line's text changes are the game's running commentary, so each change is announced.
#include "status_line.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
    setSizeGripEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // The window's green stops at the status line, which keeps the ordinary window colour.
    QPalette plain = palette();
    plain.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    setPalette(plain);
    setAutoFillBackground(true);
    panel_->setObjectName(QStringLiteral("StatText"));
    panel_->setTextFormat(Qt::PlainText);
    addWidget(panel_, 1);
}

QString StatusLine::text() const { return panel_->text(); }

void StatusLine::setText(const QString& text) {
    if (text == panel_->text()) return;
    panel_->setText(text);
    setAccessibleName(text);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
