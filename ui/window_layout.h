// The window's font, and the game's texts as Qt's.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

namespace window_layout {

// The game's own texts (UTF-8) as Qt's.
QString qs(std::string_view text);

// The system's sans-serif UI face, 11 pixels high.
QFont windowFont();
// The labels' face: the window's, bold.
QFont labelFont();

}  // namespace window_layout
