#include "game_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// A button looks as its style option says: its state, features, caption and font.
void GameButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString look = QStringLiteral("%1:%2:")
                             .arg(static_cast<int>(option.state))
                             .arg(static_cast<int>(option.features)) +
                         option.text;
    const auto paint = [this, &option](QPainter& painter) {
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    };
    if (!look_.show(*this, look, paint)) QPushButton::paintEvent(event);
}
