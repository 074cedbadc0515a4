// Where each control of the game window sits, the hint it shows, and the window's font.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "window_table.h"

class QWidget;

namespace window_layout {

inline constexpr int kClientWidth = 526;
inline constexpr int kClientHeight = 362;

// Names the control, puts it at its place in the client area and gives it its hint as tooltip
// and accessible name. Labels size themselves to their text afterwards.
void place(QWidget& control, const QString& name);
// The control's place and, for a label, its room, as the window table gives them.
const pilvo::ControlPlace& placeOf(const QString& name);
const pilvo::LabelRoom& roomOf(const QString& name);
// The game's own texts (UTF-8) as Qt's.
QString qs(std::string_view text);

// The system's sans-serif UI face, 11 pixels high.
QFont windowFont();
// The labels' face: the window's, bold.
QFont labelFont();

}  // namespace window_layout
