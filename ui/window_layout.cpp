// The places are client-area pixels (left, top, width, height); hints are shown exactly as written.
#include "window_layout.h"

#include <QFontDatabase>
#include <QRect>
#include <QWidget>

namespace window_layout {
namespace {

struct Place {
    const char* name = nullptr;
    QRect rect;                  // in the client area; labels take only the top-left corner
    const char* hint = nullptr;  // the tooltip and accessible name; nullptr for none
};

const Place kPlaces[] = {
    {"lround", {344, 16, 38, 13}, nullptr},
    {"lbank", {344, 34, 49, 13}, nullptr},
    {"lprevious", {344, 58, 106, 13}, nullptr},
    {"lcurrent", {344, 72, 98, 13}, nullptr},
    {"Dice1", {56, 32, 66, 66}, "Dice One"},
    {"Dice2", {148, 32, 66, 66}, "Dice Two"},
    {"Dice3", {248, 32, 66, 66}, "Dice Three"},
    {"Label1", {32, 112, 118, 13}, nullptr},
    {"Label5", {248, 112, 30, 13}, nullptr},
    {"Bet1", {56, 128, 145, 21}, "Nature of the bet on the total"},
    {"BetAmt1", {224, 128, 73, 21}, "Amount wagered on the properties of dice total"},
    {"Label4", {320, 132, 45, 13}, nullptr},
    {"Value1", {376, 128, 41, 21}, "The Total you expect"},
    {"Label2", {32, 160, 128, 13}, nullptr},
    {"Bet2", {56, 176, 145, 21}, "Nature of the bet on a single dice"},
    {"BetAmt2", {224, 176, 73, 21}, "Amount wagered on the properties of at least 1 dice"},
    {"Label6", {320, 180, 42, 13}, nullptr},
    {"Value2", {376, 176, 41, 21}, "The expected value of one of the normal dice"},
    {"Label3", {32, 208, 85, 13}, nullptr},
    {"Bet3", {56, 224, 145, 21}, "Nature of the bet on the value of both dice"},
    {"BetAmt3", {224, 224, 73, 21}, "Amount wagered on the properties of Both dice"},
    {"Label7", {320, 228, 48, 13}, nullptr},
    {"Value3a", {376, 224, 41, 21}, "The expected value of one of the normal dice"},
    {"Value3b", {424, 224, 41, 21}, "The expected value of the other normal dice"},
    {"Button1", {32, 264, 457, 65}, nullptr},
    {"Stat", {0, 343, 526, 19}, nullptr},
};

}  // namespace

void place(QWidget& control, const QString& name) {
    for (const Place& p : kPlaces) {
        if (name != QLatin1String(p.name)) continue;
        control.setObjectName(name);
        control.setGeometry(p.rect);
        if (p.hint) {
            control.setToolTip(QString::fromLatin1(p.hint));
            control.setAccessibleName(QString::fromLatin1(p.hint));
        }
        return;
    }
    Q_UNREACHABLE();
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
