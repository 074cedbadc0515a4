// A control's look kept as a picture. The lists, the amounts and the button go back and forth
// between a few looks (enabled and not, the button's two captions): the first time a control
// looks a way it is painted as its class paints it, onto the colour of the window behind it, and
// from then on that way is shown from the picture, with no text shaped or frame drawn again.
#pragma once

#include <QString>

class QWidget;

class KeptLook {
public:
    // Shows the widget's look, which `look` names whole (its state, its text and anything else it
    // shows): the picture kept for it, or else the widget rendered, its paint event painting as
    // its class does while keeping() is true, and kept for the next time.
    void paint(QWidget& widget, const QString& look);
    // Whether the widget is being painted for its picture.
    bool keeping() const { return keeping_; }

private:
    bool keeping_ = false;
};
