// The status line along the window's bottom edge: one text panel, no size grip.
#pragma once

#include <QStatusBar>

class QLabel;

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QString text() const;
    // Shows the text. A report of what just happened is what screen readers hear instead, until
    // the next report or the next change of the text; a change of what they hear is announced as
    // the line's new name.
    void setText(const QString& text, const QString& report = {});
    QString spokenText() const { return report_.isEmpty() ? text() : report_; }
    // Tells screen readers a message once, as a notification appearing, which they speak whatever
    // has the focus; the line stays as it is.
    void announce(const QString& message);

signals:
    void textChanged(const QString& text);

private:
    QLabel* panel_;
    QWidget* notice_;  // the report, shown anew for screen readers that speak notifications
    QString report_;
};
