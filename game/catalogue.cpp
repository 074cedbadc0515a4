// The literal tables: the bet kinds' names, the base rates and the levels.
#include "catalogue.h"

#include <algorithm>
#include <cstring>

#include "messages.h"

namespace pilvo {
namespace {

// The contexts that tell translators which list a name is in.
const std::array<const char*, kCategories> kBetContexts{"bet on the total", "bet on a single die", "bet on both dice"};
// The English lists' columns: a name and its blanks take this many characters.
constexpr std::array<std::size_t, kCategories> kNameColumns{19, 12, 16};

// Counts characters rather than bytes: a UTF-8 continuation byte has 10 as its top bits, so
// masking it with 0xC0 gives 0x80 and it is skipped. An accented letter of two bytes counts once,
// which keeps translated names in line with the column.
std::size_t charactersIn(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xC0) != 0x80; }));
}

}  // namespace

// The order within a row is the bet kind, so it must match the rate rows. Each context must equal
// its category's string in kBetContexts, because betName looks the name up with that one.
const std::array<std::array<const char*, kKinds>, kCategories> kBetNames{{
    {NC_("bet on the total", "Even"), NC_("bet on the total", "Odd"), NC_("bet on the total", "Below 7"),
     NC_("bet on the total", "Above 7"), NC_("bet on the total", "5,6,7,8 or 9"),
     NC_("bet on the total", "2,3,4,10,11 or 12"), NC_("bet on the total", "5,6,7,10,11 or 12"),
     NC_("bet on the total", "2,3,4,7,8, or 9"), NC_("bet on the total", "Prime Number"),
     NC_("bet on the total", "Total =")},
    {NC_("bet on a single die", "Even"), NC_("bet on a single die", "Odd"), NC_("bet on a single die", "3 or below"),
     NC_("bet on a single die", "4 or above"), NC_("bet on a single die", "3 or 4"), NC_("bet on a single die", "1 or 5"),
     NC_("bet on a single die", "1 or 6"), NC_("bet on a single die", "2 or 5"), NC_("bet on a single die", "2 or 6"),
     NC_("bet on a single die", "Dice =")},
    {NC_("bet on both dice", "Different"), NC_("bet on both dice", "Same"), NC_("bet on both dice", "Even"),
     NC_("bet on both dice", "Odd"), NC_("bet on both dice", "Even & Odd"), NC_("bet on both dice", "3 or below"),
     NC_("bet on both dice", "4 or above"), NC_("bet on both dice", "Consecutive"),
     NC_("bet on both dice", "Non-consecutive"), NC_("bet on both dice", "Dice Values =")},
}};

// Both indexes start at 0 and are not checked; callers that number categories from 1 subtract 1
// first.
std::string_view betName(std::size_t category, std::size_t kind) {
    return trc(kBetContexts[category], kBetNames[category][kind]);
}

void writeBetEntry(std::string& entry, std::size_t category, std::size_t kind, std::int32_t rate) {
    const std::string_view name = betName(category, kind);
    const std::size_t characters = charactersIn(name);
    // At least one blank always follows the name, and the unsigned subtraction cannot wrap. In the
    // first list "Even" gets 19 - 4 = 15 blanks, while a name of 19 characters gets 20 - 19 = 1.
    entry.assign(name).append(std::max(kNameColumns[category], characters + 1) - characters, ' ');
    entry.append(Decimal(rate)).push_back('%');
}

// The rate follows the entry's last blank.
void rewriteBetRate(std::string& entry, std::int32_t rate) {
    // Names contain blanks themselves, but the rate and its '%' do not, so the last blank marks
    // where the rate starts.
    const std::size_t start = entry.rfind(' ') + 1;
    const Decimal digits(rate);
    const std::string_view written = digits;
    // A rate as long as the one before it is written over it, its '%' left standing.
    if (entry.size() == start + written.size() + 1) {
        // With the rate starting at 19, going from 100 to 120 keeps the size at 19 + 3 + 1 = 23,
        // so only the digits change.
        std::memcpy(entry.data() + start, written.data(), written.size());
        return;
    }
    // When the length differs, as from 86 to 100, the old digits and the '%' are cut off together
    // and written anew.
    entry.resize(start);
    entry.append(written).push_back('%');
}

std::array<std::string, kKinds> betEntries(std::size_t category, const RateRow& rates) {
    std::array<std::string, kKinds> entries;
    for (std::size_t k = 0; k < kKinds; ++k) writeBetEntry(entries[k], category, k, rates[k]);
    return entries;
}

// Percentages of the stake, in the rows and columns of kBetNames: the 75 belongs to "5,6,7,8 or
// 9", and a stake of 200 at that rate gains 150.
const std::array<RateRow, kCategories> kBaseRates{{
    {100, 100, 120, 120, 75, 150, 86, 86, 120, 300},
    {67, 67, 67, 67, 90, 90, 90, 90, 90, 164},
    {60, 300, 200, 200, 100, 200, 200, 180, 69, 900},
}};

// The values follow the member order of LevelRow, and all four have the same type, so reordering
// the members would shift them without a compile error.
const std::array<LevelRow, kLevels> kLevelTable{{
    {50000, 100, 10, 2000},
    {500000, 1000, 100, 10000},
    {1000000, 1000, 500, 15000},
}};

}  // namespace pilvo
