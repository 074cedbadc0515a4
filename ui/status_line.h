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
    // the line's new name, and each new report once more as a notification appearing.
    void setText(const QString& text, const QString& report = {});
    QString spokenText() const { return report_.isEmpty() ? text() : report_; }

signals:
    void textChanged(const QString& text);

private:
    void announce(const QString& report);

    QLabel* panel_;
    QWidget* notice_;  // the report, shown anew for screen readers that speak notifications
    QString report_;
};
