#include "bet_list.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "shared_palette.h"

namespace {

constexpr int kGivenRole = Qt::UserRole;
constexpr QChar kHairSpace(0x200A);

// An entry's name with the blanks after it, and its rate.
struct Columns {
    QString name;
    QString rate;
};

Columns columnsOf(const QString& entry) {
    const qsizetype rate = entry.lastIndexOf(u' ') + 1;
    return {entry.left(rate), entry.mid(rate)};
}

// The name padded with blanks, then hair spaces, to end as near the column as the font allows.
QString padded(QString name, qreal column, const QFontMetricsF& metrics) {
    name = name.trimmed();
    while (metrics.horizontalAdvance(name + u' ') <= column) name += u' ';
    while (metrics.horizontalAdvance(name + kHairSpace) <= column + 0.5) name += kHairSpace;
    return name;
}

}  // namespace

void BetList::setEntries(const QStringList& entries) {
    if (entries == this->entries()) return;
    const QFontMetricsF metrics(view()->font());
    qreal column = 0;
    for (const QString& entry : entries) column = std::max(column, metrics.horizontalAdvance(columnsOf(entry).name));
    clear();
    for (const QString& entry : entries) {
        const Columns columns = columnsOf(entry);
        addItem(padded(columns.name, column, metrics) + columns.rate, entry);
    }
}

QStringList BetList::entries() const {
    QStringList given;
    for (int i = 0; i < count(); ++i) given << itemData(i, kGivenRole).toString();
    return given;
}

QString BetList::closedText() const {
    QString entry = itemData(currentIndex(), kGivenRole).toString();
    QStyleOptionComboBox option;
    option.initFrom(this);
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    if (fontMetrics().horizontalAdvance(entry) <= room) return entry;
    const Columns columns = columnsOf(entry);
    const QString rate = u' ' + columns.rate;
    return fontMetrics().elidedText(columns.name.trimmed(), Qt::ElideRight, room - fontMetrics().horizontalAdvance(rate)) + rate;
}

void BetList::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
    if (currentIndex() >= 0) option->currentText = closedText();
}
