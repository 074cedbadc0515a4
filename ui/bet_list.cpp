#include "bet_list.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>

#include "qt_text.h"
#include "shared_palette.h"
#include "window_layout.h"

namespace {

constexpr int kGivenRole = Qt::UserRole;
constexpr QChar kHairSpace(0x200A);

// An entry's name with the blanks after it, and its rate.
struct Columns {
    QString name;
    QString rate;
};

// Splits after the last blank: "Red  2:1" gives "Red  " and "2:1". An entry without a blank
// becomes all rate with an empty name.
Columns columnsOf(const QString& entry) {
    const qsizetype rate = entry.lastIndexOf(u' ') + 1;
    return {entry.left(rate), entry.mid(rate)};
}

// The name padded with blanks, then hair spaces, to end as near the column as the font allows.
QString padded(const QString& name, qreal column, const QFontMetricsF& metrics) {
    const QString trimmed = name.trimmed();
    const qreal gap = column - metrics.horizontalAdvance(trimmed);
    const qreal blank = metrics.horizontalAdvance(u' ');
    const qreal blanks = std::max(0.0, std::floor(gap / blank));
    // Rounded to the nearest with floor, which the compiler writes inline, not round, which would
    // link the maths library, to be searched for every symbol the program looks up as it starts.
    const qreal hairs = std::max(0.0, std::floor((gap - blanks * blank) / metrics.horizontalAdvance(kHairSpace) + 0.5));
    return trimmed + QString(static_cast<qsizetype>(blanks), u' ') + QString(static_cast<qsizetype>(hairs), kHairSpace);
}

}  // namespace

void BetList::showModel(const pilvo::ListModel& model, bool entriesChanged) {
    const QSignalBlocker quiet(this);
    if (entriesChanged) {
        QStringList items;
        for (const std::string& item : model.items) items << window_layout::qs(item);
        setEntries(items);
    }
    if (currentIndex() != model.selected) setCurrentIndex(model.selected);
    const QString description = window_layout::qs(model.description);
    if (accessibleDescription() != description) setAccessibleDescription(description);
    setEnabled(model.enabled);
    setVisible(model.visible);
}

// New rates change the entries' texts in place: a list emptied and filled again tells assistive
// technology of every entry removed and added, a flood a screen reader drops other news in.
void BetList::setEntries(const QStringList& entries) {
    if (entries == this->entries()) return;
    if (count() == entries.size()) {
        for (int i = 0; i < count(); ++i) {
            setItemText(i, entries[i]);
            setItemData(i, entries[i], kGivenRole);
        }
    } else {
        clear();
        for (const QString& entry : entries) addItem(entry, entry);
    }
    columnsLinedUp_ = false;
}

// The columns are worked out when the list first opens, not while the window starts.
void BetList::showPopup() {
    if (!columnsLinedUp_) {
        const QFontMetricsF metrics(font());
        qreal column = 0;
        // The measured name includes its trailing blanks, which keeps the widest name apart from
        // its rate.
        for (const QString& entry : entries()) column = std::max(column, metrics.horizontalAdvance(columnsOf(entry).name));
        for (int i = 0; i < count(); ++i) {
            const Columns columns = columnsOf(itemData(i, kGivenRole).toString());
            setItemText(i, padded(columns.name, column, metrics) + columns.rate);
        }
        columnsLinedUp_ = true;
    }
    QComboBox::showPopup();
}

QStringList BetList::entries() const {
    QStringList given;
    for (int i = 0; i < count(); ++i) given << itemData(i, kGivenRole).toString();
    return given;
}

QString BetList::closedText() const {
    QString entry = itemData(currentIndex(), kGivenRole).toString();
    // The shortened text is reused until the entry or the width changes.
    if (entry == closed_.entry && width() == closed_.width) return closed_.text;
    closed_ = {entry, width(), shortened(entry)};
    return closed_.text;
}

QString BetList::shortened(const QString& entry) const {
    QStyleOptionComboBox option;
    option.initFrom(this);
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    return window_layout::qs(pilvo::closedListText(entry.toStdString(), room, room, QtMeasure(font())));
}

// A list looks as its style option says: its state, the text it shows and its font.
void BetList::paintEvent(QPaintEvent* event) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QString look = QStringLiteral("%1:%2:%3:")
                             .arg(static_cast<int>(option.state))
                             .arg(static_cast<int>(option.activeSubControls))
                             .arg(static_cast<int>(option.subControls)) +
                         option.currentText;
    const auto paint = [this](QPainter& painter) {
        // As the list paints itself: its frame and arrow, then its text.
        QStyleOptionComboBox kept;
        initStyleOption(&kept);
        painter.setPen(palette().color(QPalette::Text));
        style()->drawComplexControl(QStyle::CC_ComboBox, &kept, &painter, this);
        style()->drawControl(QStyle::CE_ComboBoxLabel, &kept, &painter, this);
    };
    if (!look_.show(*this, look, paint)) QComboBox::paintEvent(event);
}

void BetList::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
    if (currentIndex() >= 0) option->currentText = closedText();
}
