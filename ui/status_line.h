// The status line along the window's bottom edge: one text panel, no size grip.
#pragma once

#include <QStatusBar>
#include <array>
#include <cstddef>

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
    void announced(const QString& message);

private:
    QLabel* panel_;
    // The messages for screen readers, each in a notice of its own: a screen reader running late
    // drops a notice's showing for a newer showing of the same notice. They are used in turn.
    std::array<QWidget*, 8> notices_{};
    QWidget* noticeHolder_ = nullptr;
    std::size_t nextNotice_ = 0;
    QString report_;
};
