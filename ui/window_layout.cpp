// The places and hints are the game's window table; hints are shown exactly as written.
#include "window_layout.h"

#include <QFontDatabase>
#include <QRect>
#include <QWidget>

#include "window_table.h"

namespace window_layout {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

namespace {

// The table's names are plain ASCII.
bool named(const QString& name, std::string_view tableName) {
    return name == QLatin1StringView(tableName.data(), static_cast<qsizetype>(tableName.size()));
}

}  // namespace

const pilvo::ControlPlace& placeOf(const QString& name) {
    for (const pilvo::ControlPlace& p : pilvo::kControlPlaces)
        if (named(name, p.name)) return p;
    Q_UNREACHABLE();
}

const pilvo::LabelRoom& roomOf(const QString& name) {
    for (const pilvo::LabelRoom& r : pilvo::kLabelRooms)
        if (named(name, r.name)) return r;
    Q_UNREACHABLE();
}

void place(QWidget& control, const QString& name) {
    const pilvo::ControlPlace& p = placeOf(name);
    control.setObjectName(name);
    control.setGeometry(p.left, p.top, p.width, p.height);
    if (!p.hint.empty()) {
        control.setToolTip(qs(pilvo::tr(p.hint)));
        control.setAccessibleName(qs(pilvo::tr(p.hint)));
    }
}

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
