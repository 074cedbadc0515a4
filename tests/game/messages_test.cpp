// The texts in the player's language: compiled catalogues as msgfmt writes them (tests/game/data),
// the plural forms they choose, placeholders, and which catalogues a language list asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <tuple>

#include "messages.h"

namespace pilvo {
namespace {

// Reads in binary mode because a catalogue finds its texts by byte offsets, which newline
// translation would shift. A file that doesn't open records a failure, but the function goes on
// and returns an empty string, which the readers below refuse.
std::string bytesOf(const char* name) {
    std::ifstream in(std::string(PILVO_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Translated : public ::testing::Test {
protected:
    // The assertion leaves only this function, not the test that called it. When a catalogue isn't
    // read, the test goes on with whatever was in use before.
    void use(const char* catalogue) {
        auto messages = Messages::read(bytesOf(catalogue));
        ASSERT_TRUE(messages) << catalogue;
        useMessages(std::move(messages));
    }
    // The catalogue set by useMessages outlives the fixture, so it is taken away here, also when
    // an assertion ended the test early. Otherwise later tests would get its texts instead of
    // English.
    ~Translated() override { useMessages(std::nullopt); }
};

TEST_F(Translated, TextsAreLookedUpWholeAndEnglishStaysWithoutATranslation) {
    EXPECT_EQ(tr("Place Bets and Throw Dice"), "Place Bets and Throw Dice") << "no catalogue: English";
    // Both catalogues must give the same answers, and the second replaces the first without a
    // reset between them.
    for (const char* catalogue : {"de.mo", "de-big-endian.mo"}) {
        SCOPED_TRACE(catalogue);
        use(catalogue);
        EXPECT_EQ(tr("Place Bets and Throw Dice"), "Setzen und würfeln");
        EXPECT_EQ(tr("Place Bets"), "Place Bets") << "not in the catalogue";
        EXPECT_EQ(tr("Not translated yet"), "Not translated yet") << "in it, but empty";
        EXPECT_EQ(trc("menu", "&New"), "&Neu");
        EXPECT_EQ(tr("&New"), "&New") << "the same English in no context is another text";
        // The count is passed twice: trn uses it only to choose the form and leaves {rounds}
        // standing, and fill then writes the number in.
        EXPECT_EQ(fill(trn("It took you {rounds} round.", "It took you {rounds} rounds.", 1), {{"rounds", "1"}}),
                  "Du hast 1 Runde gebraucht.");
        EXPECT_EQ(fill(trn("It took you {rounds} round.", "It took you {rounds} rounds.", 7), {{"rounds", "7"}}),
                  "Du hast 7 Runden gebraucht.");
    }
    useMessages(std::nullopt);
    EXPECT_EQ(trn("It took you {rounds} round.", "It took you {rounds} rounds.", 0), "It took you {rounds} rounds.");
}

// Polish: one, a few (2-4, but not 12-14), many.
TEST_F(Translated, APluralRuleOfThreeFormsChoosesAsTheLanguageCounts) {
    use("pl.mo");
    // The last two digits decide: 22 ends in 2 and takes "rundy", while 12 ends in 2 too but is
    // among the teens and takes "rund". Only 1 itself is singular, so 111 counts as many, and 1003
    // ends in 3, a few.
    const std::pair<unsigned long, const char*> cases[] = {
        {1, "{n} runda"}, {2, "{n} rundy"}, {4, "{n} rundy"}, {5, "{n} rund"},   {12, "{n} rund"},
        {14, "{n} rund"}, {22, "{n} rundy"}, {0, "{n} rund"}, {111, "{n} rund"}, {1003, "{n} rundy"},
    };
    for (const auto& [n, form] : cases) EXPECT_EQ(trn("{n} round", "{n} rounds", n), form) << n;
}

TEST(Catalogues, BytesThatAreNoCatalogueAreRefused) {
    const std::string good = bytesOf("de.mo");
    std::string otherMagic = good;
    otherMagic[0] = '\x01';
    // The 40 bytes keep a valid start and go past the 28-byte header, so the refusal has to come
    // from noticing that tables or texts are cut off. The last one is complete but for its first
    // byte.
    for (const std::string& bad : {std::string(), std::string("Setzen und würfeln"), good.substr(0, 40), otherMagic}) {
        EXPECT_FALSE(Messages::read(bad)) << bad.size() << " bytes";
    }
}

TEST(PluralRules, ReadAsCDoesAndRefuseWhatDoesNotRead) {
    EXPECT_EQ(PluralRule::read("n != 1")->formFor(1), 0U);
    // A comparison is itself the index of the form, 1 when true and 0 when false, as in C.
    EXPECT_EQ(PluralRule::read("(n != 1)")->formFor(2), 1U);
    EXPECT_EQ(PluralRule::read("n>1")->formFor(1), 0U) << "French: 0 and 1 are one";
    EXPECT_EQ(PluralRule::read("0")->formFor(5), 0U) << "Japanese has one form";
    // For 0 the first test fails, as 0 % 10 is not 1. The rest after the colon is then a
    // conditional of its own, where n != 0 fails too and leaves 2.
    EXPECT_EQ(PluralRule::read("n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2")->formFor(0), 2U) << "Latvian";
    EXPECT_EQ(PluralRule::read("n/0")->formFor(3), 0U) << "no division by zero";
    for (const char* bad : {"", "n !", "(n", "n ? 1", "x", "n == 1;"}) EXPECT_FALSE(PluralRule::read(bad)) << bad;
}

TEST(Placeholders, AreFilledByNameInAnyOrder) {
    EXPECT_EQ(fill("Their new values are {a},{b}.", {{"a", "4"}, {"b", "1"}}), "Their new values are 4,1.");
    EXPECT_EQ(fill("{b} und {a}, {b}", {{"a", "x"}, {"b", "y"}}), "y und x, y");
    EXPECT_EQ(fill("{unknown} {", {{"a", "x"}}), "{unknown} {");
    // The inner {b} stays as well, although b has a value; only the one standing apart is filled.
    EXPECT_EQ(fill("{a{b}} {b}", {{"a", "x"}, {"b", "y"}}), "{a{b}} y") << "a name holds no brace";
    std::string appended = "Dice: ";
    appendFilled(appended, "{n} {n}", {{"n", Decimal(-42)}});
    EXPECT_EQ(appended, "Dice: -42 -42");
    EXPECT_EQ(fill("{m}", {{"m", Decimal(9223372036854775807, "$")}}), "$9223372036854775807");
}

TEST(Placeholders, ADecimalWritesEveryDigitAfterItsPrefix) {
    // The smallest long long is here because its magnitude doesn't fit the type, so simply
    // negating it would overflow. The sign comes after the prefix, not before it.
    const std::tuple<long long, const char*, const char*> cases[] = {
        {0, "", "0"},
        {7, "$", "$7"},
        {10, "", "10"},
        {-1990, "$", "$-1990"},
        {1234567890123, "", "1234567890123"},
        {std::numeric_limits<long long>::min(), "$", "$-9223372036854775808"},
        {-9223372036854775807, "US $ ", "US $-9223372036854775807"},  // a prefix is held to four characters
    };
    for (const auto& [n, prefix, written] : cases) EXPECT_EQ(std::string_view(Decimal(n, prefix)), written) << n;
}

// A text whose one value changes while the others stay, as a field tells the most it takes.
TEST(Placeholders, OneValueFilledAgainAndAgainKeepsTheRestAsFilledOnce) {
    struct Case {
        const char* text;
        const char* value;
        const char* filled;
    };
    const Case cases[] = {
        {"{hint}, from {lower} to {upper}.", "1990", "Amount, from 1 to 1990."},
        {"{upper} ist das Meiste, {lower} das Wenigste ({hint})", "7", "7 ist das Meiste, 1 das Wenigste (Amount)"},
        {"No number here", "7", "No number here"},
    };
    for (const Case& c : cases) {
        OneValueText text;
        text.set(c.text, "upper", {{"hint", "Amount"}, {"lower", "1"}});
        // Longer than every result, so anything writeTo failed to clear would show at the end.
        std::string out = "old text, longer than the new one";
        text.writeTo(out, c.value);
        EXPECT_EQ(out, c.filled) << c.text;
        text.writeTo(out, "123456");
        // rewriteValue works on a string this same object has already written. Here "123456" gives
        // way to "1990", so the full stop after it must move two places left; in the second case
        // the value comes first and the whole sentence moves.
        text.rewriteValue(out, c.value);
        EXPECT_EQ(out, c.filled) << c.text << ", written again over a longer value";
        text.rewriteValue(out, "123456");
        text.rewriteValue(out, "12");
        text.rewriteValue(out, c.value);
        EXPECT_EQ(out, c.filled) << c.text << ", written again over a shorter value";
    }
}

// A text kept split, as a report's sentence is, fills as fill() does, and follows the text when it
// changes, as it does with the language or in place in the same memory.
TEST(Placeholders, AKeptTextFillsAsFillDoesWhicheverTextComes) {
    // Kept outside the loop on purpose, so each text meets the split of the one before. The
    // repeated text checks that an unchanged one still fills properly. The last two are both 17
    // characters long and differ only in order, so neither length nor address can tell them apart.
    FilledText kept;
    std::string text;
    for (const char* next : {"You won {money} in round {round}.", "Runde {round}: {money} gewonnen", "Runde {round}: {money} gewonnen",
                             "{money} {round} {", "{money{round}} {round}", "", "{round}{money}{x}", "{money}{round}{x}"}) {
        text.assign(next);
        std::string out = "Report: ";
        kept.appendTo(out, text, {{"money", "$5"}, {"round", "3"}});
        EXPECT_EQ(out, "Report: " + fill(text, {{"money", "$5"}, {"round", "3"}})) << next;
    }
}

TEST(Languages, EachAsksForItsCountryThenItsLanguageUntilEnglish) {
    // The encoding and the @ modifier are dropped, and a hyphen reads as an underscore. A name
    // already asked for isn't repeated: fi-FI gives fi_FI and fi, so the fi after it adds nothing,
    // and de is never reached behind en-US.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"de_DE.UTF-8", {"de_DE", "de"}},
        {"de_AT.UTF-8@euro:fi", {"de_AT", "de", "fi"}},
        {"fi-FI,fi,en-US,de", {"fi_FI", "fi"}},  // a browser's list: English ends it
        {"pt_BR:pt:de", {"pt_BR", "pt", "de"}},
        {"en_GB.UTF-8", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
    };
    for (const auto& [languages, names] : cases) EXPECT_EQ(catalogueNames(languages), names) << languages;
}

// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as a desktop session sets them.
TEST(Languages, TheDesktopsListComesFirstUnlessTheLocaleIsC) {
    struct Case {
        const char *language, *lcAll, *lcMessages, *lang;
        std::vector<std::string> names;
    };
    // In the second case the list gives fi and de, then the locale adds only de_DE, since its de
    // is already there. Empty variables count as not set, so LC_MESSAGES decides in the fifth,
    // ahead of LANG. An empty result means English.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE", "de"}},
        {"fi:de", nullptr, nullptr, "de_DE.UTF-8", {"fi", "de", "de_DE"}},
        {"fi", "C.UTF-8", nullptr, "de_DE.UTF-8", {}},  // LC_ALL=C: English, whatever else says
        {"fi", nullptr, nullptr, nullptr, {}},            // no locale at all is C
        {"", "", "fi_FI.UTF-8", "de_DE.UTF-8", {"fi_FI", "fi"}},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktopCatalogueNames(c.language, c.lcAll, c.lcMessages, c.lang), c.names)
            << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace pilvo
