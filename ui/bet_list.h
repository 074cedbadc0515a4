// A list of bets: an ordinary combo box whose frame the style draws once for all lists alike.
#pragma once

#include <QComboBox>

// No Q_OBJECT: to the meta-object system and to assistive technology the list stays a QComboBox.
class BetList : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
};
