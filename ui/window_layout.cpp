/*
 * Converts text by its length, so a view needs no terminator, and derives the bold font from the
 * plain one, so both share one size.
 */
#include "window_layout.h"

#include <QFontDatabase>

namespace window_layout {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFont windowFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(11);
    return font;
}

QFont labelFont() {
    QFont font = windowFont();
    font.setBold(true);
    return font;
}

}  // namespace window_layout
