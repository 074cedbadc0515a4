#include "game_button.h"

#include <QStyleOptionButton>

// A button looks as its style option says: its state, features, caption and font.
void GameButton::paintEvent(QPaintEvent* event) {
    if (look_.keeping()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    look_.paint(*this, QStringLiteral("%1:%2:%3:")
                           .arg(static_cast<int>(option.state))
                           .arg(static_cast<int>(option.features))
                           .arg(font().key()) +
                           option.text);
}
