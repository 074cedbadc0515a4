// A list of bets: an ordinary combo box whose frame the style draws once for all lists alike. Its
// entries are a kind's name, blanks and the rate it pays, as the game gives them. Open, the list
// shows them in two columns, every rate where the widest name and its blanks put its own. Closed,
// it shows the entry as given, or, where that is wider than the list, the name shortened before
// the rate, which stays whole.
#pragma once

#include <QComboBox>
#include <QStringList>

// No Q_OBJECT: to the meta-object system and to assistive technology the list stays a QComboBox.
class BetList : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Replaces the entries when they differ from those shown.
    void setEntries(const QStringList& entries);
    // The entries as given.
    QStringList entries() const;
    // The text the closed list shows of its current entry.
    QString closedText() const;

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    QString shortened(QString entry) const;

    bool columnsLinedUp_ = false;
    // The closed text of the last entry and width asked for: the list is painted often.
    struct Closed {
        QString entry;
        int width = -1;
        QString text;
    };
    mutable Closed closed_;
};
