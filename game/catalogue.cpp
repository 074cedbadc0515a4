// The bet texts are padded to the width of their category so the rates line up in the lists.
#include "catalogue.h"

namespace pilvo {

const std::array<cStrings, kCategories> kBetNames{{
    {"Even               ", "Odd                ", "Below 7            ", "Above 7            ",
     "5,6,7,8 or 9       ", "2,3,4,10,11 or 12  ", "5,6,7,10,11 or 12  ", "2,3,4,7,8, or 9    ",
     "Prime Number       ", "Total =            "},
    {"Even        ", "Odd         ", "3 or below  ", "4 or above  ", "3 or 4      ",
     "1 or 5      ", "1 or 6      ", "2 or 5      ", "2 or 6      ", "Dice =      "},
    {"Different       ", "Same            ", "Even            ", "Odd             ",
     "Even & Odd      ", "3 or below      ", "4 or above      ", "Consecutive     ",
     "Non-consecutive ", "Dice Values =   "},
}};

const std::array<RateRow, kCategories> kBaseRates{{
    {100, 100, 120, 120, 75, 150, 86, 86, 120, 300},
    {67, 67, 67, 67, 90, 90, 90, 90, 90, 164},
    {60, 300, 200, 200, 100, 200, 200, 180, 69, 900},
}};

const std::array<LevelRow, kLevels> kLevelTable{{
    {50000, 100, 10, 2000},
    {500000, 1000, 100, 10000},
    {1000000, 1000, 500, 15000},
}};

}  // namespace pilvo
