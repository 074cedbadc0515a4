// The places and hints are the game's window table; hints are shown exactly as written.
#include "window_layout.h"

#include <QFontDatabase>
#include <QRect>
#include <QWidget>

#include "window_table.h"

namespace window_layout {

// The size goes along with the pointer because a string_view need not end in a zero byte.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The name must be one the window table holds, since the result is dereferenced without a check.
const pilvo::ControlPlace& placeOf(const QString& name) { return *pilvo::placeOf(name.toStdString()); }

const pilvo::LabelRoom& roomOf(const QString& name) { return *pilvo::roomOf(name.toStdString()); }

void place(QWidget& control, const QString& name) {
    const pilvo::ControlPlace& p = placeOf(name);
    control.setObjectName(name);
    control.setGeometry(p.left, p.top, p.width, p.height);
    // A control without a hint keeps the tooltip and accessible name it already had.
    if (!p.hint.empty()) {
        control.setToolTip(qs(pilvo::tr(p.hint)));
        control.setAccessibleName(qs(pilvo::tr(p.hint)));
    }
}

QFont windowFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Pixels rather than points, so the text keeps its height beside the table's fixed places
    // whatever the screen's DPI.
    font.setPixelSize(11);
    return font;
}

QFont labelFont() {
    QFont font = windowFont();
    font.setBold(true);
    return font;
}

}  // namespace window_layout
