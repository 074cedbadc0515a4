// The status line along the window's bottom edge: one text panel, no size grip.
#pragma once

#include <QStatusBar>

class QLabel;

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QString text() const;
    // Shows the text; a changed text is announced to screen readers as the line's new name.
    void setText(const QString& text);

signals:
    void textChanged(const QString& text);

private:
    QLabel* panel_;
};
