// A list of bets: an ordinary combo box whose frame the style draws once for all lists alike. Its
// entries are a kind's name, blanks and the rate it pays, as the game gives them. Open, the list
// shows them in two columns, every rate where the widest name and its blanks put its own. Closed,
// it shows what the game fits of the entry into the list's room.
#pragma once

#include <QComboBox>
#include <QStringList>

#include "controls.h"
#include "kept_look.h"

// No Q_OBJECT: to the meta-object system and to assistive technology the list stays a QComboBox.
class BetList : public QComboBox {
public:
    using QComboBox::QComboBox;

    // Shows the list of the game's view: its entries, the one picked, what assistive technology
    // reads of it, and whether it is open. The entries are looked at only when the view marks them
    // changed (pilvo::ViewChanges), as it marks every list's when it is drawn in full.
    void showModel(const pilvo::ListModel& model, bool entriesChanged = true);
    // Replaces the entries when they differ from those shown.
    void setEntries(const QStringList& entries);
    // The entries as given.
    QStringList entries() const;
    // The text the closed list shows of its current entry.
    QString closedText() const;

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString shortened(const QString& entry) const;

    bool columnsLinedUp_ = false;
    // The closed text of the last entry and width asked for: the list is painted often.
    struct Closed {
        QString entry;
        int width = -1;
        QString text;
    };
    mutable Closed closed_;
    KeptLook look_;
};
