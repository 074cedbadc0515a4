// The round's button: a push button whose looks, "Throw Dice" and "Ok" with or without the focus,
// are kept as pictures.
#pragma once

#include <QPushButton>

#include "kept_look.h"

// No Q_OBJECT: to the meta-object system and to assistive technology it stays a QPushButton.
class GameButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    KeptLook look_;
};
