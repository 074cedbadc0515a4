// Fitting texts into their rooms, for text measured at six pixels a character: a label that fits
// stays, a longer one moves left and then breaks at blanks, pushing the one below it; a closed list
// gives up blanks before an entry's rate, then cuts its name short.
#include <gtest/gtest.h>

#include "text_fit.h"
#include "window_table.h"

namespace pilvo::testing {
namespace {

class SixPixels : public TextMeasure {
public:
    double width(std::string_view text) const override {
        double characters = 0;
        for (const char ch : text) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        return 6 * characters;
    }
};

std::array<LabelModel, 11> captions(std::initializer_list<std::pair<const char*, const char*>> changed) {
    std::array<LabelModel, 11> labels;
    for (LabelModel& label : labels) label.caption = "x";
    for (const auto& [name, caption] : changed) labels[labelIndex(name)].caption = caption;
    return labels;
}

LabelFit fitted(const std::array<LabelFit, 11>& fits, const char* name) { return fits[labelIndex(name)]; }

TEST(FitLabels, ATextThatFitsStaysWhereItStands) {
    const auto fits = fitLabels(captions({{"lround", "Round: 1"}, {"lcurrent", "Aktuelle Runde: $1234567890123"}}),
                                SixPixels(), 13);
    EXPECT_EQ(fitted(fits, "lround"), (LabelFit{344, 16, 48, 13, "Round: 1"}));
    // 30 characters end at 344 + 180 = 524, the room's right edge.
    EXPECT_EQ(fitted(fits, "lcurrent"), (LabelFit{344, 72, 180, 13, "Aktuelle Runde: $1234567890123"}));
}

TEST(FitLabels, ALongerTextMovesLeftWithinItsRoom) {
    // 31 characters, 186 pixels: from 524 - 186.
    const auto fits = fitLabels(captions({{"lcurrent", "Aktuelle Runde: $12345678901234"}}), SixPixels(), 13);
    EXPECT_EQ(fitted(fits, "lcurrent").left, 338);
    // Label4 has 52 pixels from where it stands to its room's end at 372; 10 characters start at 312.
    const auto far = fitLabels(captions({{"Label4", "Summa on ="}}), SixPixels(), 13);
    EXPECT_EQ(fitted(far, "Label4"), (LabelFit{312, 132, 60, 13, "Summa on ="}));
}

// Label1's room is 212 pixels, 35 characters: the text breaks before the word that would pass it,
// two lines centred on the one line's middle at 112 + 13 / 2.
TEST(FitLabels, ATextLongerThanItsRoomBreaksAtBlanks) {
    const auto fits = fitLabels(captions({{"Label1", "aaaa bbbb cccc dddd eeee ffff gggg hhhh"}}), SixPixels(), 13);
    EXPECT_EQ(fitted(fits, "Label1"), (LabelFit{32, 106, 204, 26, "aaaa bbbb cccc dddd eeee ffff gggg\nhhhh"}));
}

// lround's room is 206 pixels, 34 characters: broken in two (10 to 36, its wider line 198 pixels
// from 524 - 198) it pushes lbank from 34 to 37.
TEST(FitLabels, ABrokenLabelPushesTheOneBelowDown) {
    const auto fits = fitLabels(
        captions({{"lround", "Kierros 1 ja paljon muuta tekstiä tässä"}, {"lbank", "Pankki: $50010"}}), SixPixels(), 13);
    EXPECT_EQ(fitted(fits, "lround"), (LabelFit{326, 10, 198, 26, "Kierros 1 ja paljon muuta tekstiä\ntässä"}));
    EXPECT_EQ(fitted(fits, "lbank").top, 37);
    EXPECT_EQ(fitted(fits, "lprevious").top, 58) << "13 high from 37 ends at 50, above its own place";
}

TEST(FitLabels, AWordLongerThanTheRoomKeepsALineOfItsOwn) {
    const auto fits = fitLabels(captions({{"Label5", "Panoksia yhteensä_ilman_välejä kaikki"}}), SixPixels(), 13);
    // Label5's room is 92 pixels, 15 characters.
    EXPECT_EQ(fitted(fits, "Label5").text, "Panoksia\nyhteensä_ilman_välejä\nkaikki");
}

struct ListCase {
    const char* entry;
    double room, shortRoom;
    const char* shown;
};

TEST(ClosedListText, KeepsTheRateWhole) {
    const ListCase cases[] = {
        {"Even               100%", 150, 134, "Even               100%"},  // 23 characters, 138 pixels
        {"Prime Number       120%", 100, 84, "Prime Nu\u2026 120%"},          // 14 characters, 84 pixels
        {"Prime Number       120%", 100, 89, "Prime Nu\u2026 120%"},
        {"Prime Number       120%", 100, 90, "Prime Num\u2026 120%"},
        // Blanks go before the name is cut: one fewer, or all but one.
        {"Prime Number       120%", 132, 116, "Prime Number      120%"},
        {"Prime Number       120%", 102, 86, "Prime Number 120%"},
        {"2,3,4,10,11 or 12  150%", 137, 121, "2,3,4,10,11 or 12 150%"},
        {"2,3,4,10,11 oder 12 150%", 100, 70, "2,3,4\u2026 150%"},        // 11 characters, 66 pixels
        {"Gerade & Ungerade 100%", 40, 30, "100%"},
        {"Äußerst überlänglich 86%", 60, 60, "Äußer\u2026 86%"},          // by characters, not bytes
    };
    for (const ListCase& c : cases) EXPECT_EQ(closedListText(c.entry, c.room, c.shortRoom, SixPixels()), c.shown) << c.entry;
}

}  // namespace
}  // namespace pilvo::testing
