#include "game_button.h"

#include <QStyleOptionButton>

// A button looks as its style option says: its state, features, caption and font.
void GameButton::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString look = QStringLiteral("%1:%2:%3:")
                             .arg(static_cast<int>(option.state))
                             .arg(static_cast<int>(option.features))
                             .arg(font().key()) +
                         option.text;
    if (!look_.show(*this, look)) QPushButton::paintEvent(event);
}
