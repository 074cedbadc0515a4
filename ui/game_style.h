// The application's style: Qt's own, except for one icon it would read from files too early and
// the colour of disabled text.
#pragma once

#include <QProxyStyle>

// A menu bar builds its overflow button, and the style reads that button's icon from image files
// (asking every image plugin whether it can read them) before the first frame. The button only
// shows when the menus do not fit, which they always do in the game window, so here the icon is
// read the first time it is drawn or measured.
//
// While the boss is chosen the bets are disabled, just when the player reads them: Qt's disabled
// text (a light grey, about 1.6:1 on the controls' grounds) is darkened to a grey that keeps at
// least 4.5:1 there, still plainly lighter than the black of a control that takes input, whose
// grey ground, pale border and faint arrows stay as they are.
//
// A wide button panel is drawn narrow and stretched (stretched_panel.h), to the same pixels.
// Everything else is the default style's.
class GameStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    using QProxyStyle::polish;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void polish(QPalette& palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // The disabled text: 6.1:1 on the disabled field's ground (#efefef), 6.6:1 on the list's.
    static constexpr QRgb kDisabledText = 0x595959;
};
