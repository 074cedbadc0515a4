// The application's style: Qt's own, except for one icon it would read from files too early.
#pragma once

#include <QProxyStyle>

// A menu bar builds its overflow button, and the style reads that button's icon from image files
// (asking every image plugin whether it can read them) before the first frame. The button only
// shows when the menus do not fit, which they always do in the game window, so here the icon is
// read the first time it is drawn or measured. Everything else is the default style's.
class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
