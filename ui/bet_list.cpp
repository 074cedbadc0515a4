#include "bet_list.h"

#include <QStyleOptionComboBox>

#include "shared_palette.h"

void BetList::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->palette = sharedPalette(option->palette);
}
