// A control's look kept as a picture. The lists, the amounts and the button go back and forth
// between a few looks (enabled and not, the button's two captions): the first time a control
// looks a way it is painted as its class paints it; the second time that look is painted into a
// picture on the colour of the window behind it and kept, and from then on shown from the
// picture, with no text shaped or frame drawn again. A look shown only once, as at start-up,
// costs no picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

class KeptLook {
public:
    // Shows the widget's look, which `look` names whole (its state, its text and anything else it
    // shows), from its picture, made with `paint` when the look comes back. Returns false the
    // first time the look is seen: the caller then paints it as its class does.
    bool show(QWidget& widget, const QString& look, const std::function<void(QPainter&)>& paint);

    // The room the pictures of every kept control take, in kilobytes: it stays within a bound,
    // the least recently shown picture given up first.
    static qsizetype keptKilobytes();

private:
    // What a picture depends on besides its look: the widget's class, size, scale, font and
    // palette, and the colour behind it. Written into a key's start again only when one changes.
    struct Setting {
        QSize size;
        qreal ratio = 0;
        QFont font;
        qint64 palette = 0;
        QColor background;
        bool operator==(const Setting&) const = default;
    };
    Setting setting_;
    QString keyStart_;
};
