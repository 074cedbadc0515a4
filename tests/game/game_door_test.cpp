// The door into a game: a move's steps come out in the order the player sees them, each message
// over the game as it stood when it opened and staying until it is closed; the focus, the keys and
// what a screen reader is told are decided here, for every front end.
#include <gtest/gtest.h>

#include "game_door.h"
#include "saved_game.h"
#include "scripted_platform.h"

namespace pilvo::testing {
namespace {

Key named(std::string name) { return Key{std::move(name)}; }
Key held(std::string name) {
    Key key = named(std::move(name));
    key.repeat = true;
    return key;
}
Key shifted(std::string name) {
    Key key = named(std::move(name));
    key.shift = true;
    return key;
}
Key alt(std::string typed, char letter = 0) {
    Key key = named(std::move(typed));
    key.alt = true;
    key.letter = letter;
    return key;
}

class Door : public ::testing::Test {
protected:
    Door() { door.play(PlayerInput::show()); }

    // The draws that make the next throw show these faces (a die never shows its old face).
    void throwFaces(int a, int b, int c) {
        setUp(from(door.state()).faces(a % 6 + 1, b % 6 + 1, c % 6 + 1));
        queueFaces(platform, {a, b, c});
        door.play(PlayerInput::button());
    }
    void setUp(const StateBuilder& state) { door.resume(state.build()); }
    Outcome press(Key key) { return door.play(PlayerInput::press(std::move(key))); }
    std::string focused() const { return std::string(focusName(door.view())); }
    const FieldView& field(const char* name) const {
        for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
            if (kSpinFields[i].first == name) return door.view().fields[i];
        }
        throw std::invalid_argument(name);
    }
    static const std::string& caption(const SheetView& view, const char* label) {
        return view.labels[labelIndex(label)].caption;
    }

    ScriptedPlatform platform;
    GameDoor door{platform};
};

TEST_F(Door, ARethrowIsShownOverTheNewDiceUntilItsMessageIsClosed) {
    throwFaces(2, 3, 6);
    door.play(PlayerInput::die(3));
    queueFaces(platform, {4, 1});
    const Outcome ok = door.play(PlayerInput::button());

    ASSERT_EQ(ok.steps.size(), 2U);
    const SheetView& open = ok.steps[0].view;
    EXPECT_EQ(ok.steps[0].message, "The two dices have been rethrown.\nTheir new values are 4,1.");
    EXPECT_EQ(open.dice[0].face, 4);
    EXPECT_EQ(open.dice[1].face, 1);
    EXPECT_TRUE(open.dice[2].isBoss());
    EXPECT_EQ(caption(open, "lcurrent"), "Current Round: $1990");
    EXPECT_EQ(open.report, "Rethrown: die 1 shows 4, die 2 shows 1.");
    EXPECT_EQ(open.announce, "") << "the message tells the new faces itself";
    EXPECT_TRUE(door.messageOpen());
    EXPECT_EQ(door.shown(), ok.steps[0]);
    EXPECT_FALSE(door.play(PlayerInput::die(1)).accepted) << "the window takes no input while a message is open";
    EXPECT_FALSE(door.play(PlayerInput::menu("New1")).accepted);

    // (4, 1) pays -10 + 6 + 6; then the fee of 10.
    const Outcome closed = door.play(PlayerInput::closeMessage());
    ASSERT_EQ(closed.steps.size(), 1U);
    const SheetView& after = closed.steps[0].view;
    EXPECT_EQ(closed.steps[0], ok.steps[1]);
    EXPECT_EQ(caption(after, "lcurrent"), "Current Round: $1982");
    EXPECT_EQ(caption(after, "lround"), "Round: 2");
    EXPECT_FALSE(after.dice[2].isBoss());
    EXPECT_EQ(after.status, "Place Bets and Throw Dice");
    EXPECT_EQ(after.announce, "You won $2 in round 1. After the next round's fee of $10 you have $1982. "
                              "The bank has $50018. Place Bets and Throw Dice.");
    EXPECT_FALSE(closed.quits);
    EXPECT_FALSE(door.messageOpen());
    EXPECT_FALSE(door.play(PlayerInput::closeMessage()).accepted) << "no message is open";
}

TEST_F(Door, TheEndOfAGameIsToldThenANewGameIsShown) {
    // 13 left: a loss of 1 leaves 12, short of the fee and three stakes of 1.
    GameState s = from(door.state()).money(13, 51987).build();
    for (int c = 1; c <= 3; ++c) s.entry.amount(c).setValue(1);
    door.resume(s);
    throwFaces(2, 3, 5);
    door.play(PlayerInput::die(2));  // boss 3: (2, 5) pays -1 + 1 - 1 on Even, Even, Different
    platform.queue({0});              // no taunt before the message
    const Outcome ok = door.play(PlayerInput::button());

    ASSERT_EQ(ok.steps.size(), 2U);
    EXPECT_EQ(ok.steps[0].message, "You lost! Try Again.\n");
    EXPECT_EQ(ok.steps[0].view.announce, "You lost $1 in round 1. You have $12. The bank has $51988.");
    EXPECT_EQ(caption(ok.steps[1].view, "lcurrent"), "Current Round: $1990");
    EXPECT_EQ(caption(ok.steps[1].view, "lround"), "Round: 1");
    EXPECT_EQ(ok.steps[1].message, "");
}

TEST_F(Door, QuittingWaitsForItsMessage) {
    platform.queue({0});
    EXPECT_TRUE(door.play(PlayerInput::menu("Exit1")).quits) << "no message: the program ends at once";

    platform.queue({1});
    const Outcome exit = door.play(PlayerInput::menu("Exit1"));
    ASSERT_EQ(exit.steps.size(), 2U);
    EXPECT_EQ(exit.steps[0].message, "Is there is fire, I don't know about?");
    EXPECT_FALSE(exit.quits) << "the message is still open";
    EXPECT_TRUE(door.play(PlayerInput::closeMessage()).quits);
    EXPECT_FALSE(platform.terminated) << "the front end ends the program";
    EXPECT_TRUE(platform.messages.empty()) << "messages come out of the door, not through the machine";
}

TEST_F(Door, HelpComesBackInTheOutcome) {
    EXPECT_TRUE(door.play(PlayerInput::menu("Rules1")).help);
    EXPECT_FALSE(door.play(PlayerInput::menu("About1")).help);
    EXPECT_EQ(platform.helpShown, 0);
}

TEST_F(Door, AMoveNamingNothingChangesNothing) {
    const Step before = door.shown();
    const std::uint64_t generation = door.generation();
    const Outcome refused = door.play(PlayerInput::die(4));
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.steps.empty());
    EXPECT_EQ(door.shown(), before);
    EXPECT_EQ(door.generation(), generation);
}

// Tab walks the open controls in the window's order, round the end, and back with Shift+Tab; the
// expected values join in once kind 9 is picked.
TEST_F(Door, TabWalksTheOpenControls) {
    EXPECT_EQ(focused(), "Bet1") << "the window opens on the first list";
    std::vector<std::string> walked;
    for (int i = 0; i < 7; ++i) {
        press(named("Tab"));
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Bet2", "BetAmt2", "Bet3", "BetAmt3", "Button1", "BetAmt1", "Bet1"}));
    walked.clear();
    for (int i = 0; i < 3; ++i) {
        press(shifted("Tab"));
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"BetAmt1", "Button1", "BetAmt3"}));

    for (int list = 1; list <= 3; ++list) door.play(PlayerInput::pick(list, 9));
    door.play(PlayerInput::focus("Bet1"));
    walked.clear();
    for (int i = 0; i < 11; ++i) {
        press(named("Tab"));
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Value1", "Bet2", "Value2", "BetAmt2", "Bet3", "Value3a", "Value3b",
                                                "BetAmt3", "Button1", "BetAmt1", "Bet1"}));
}

// Entered by the keyboard a field selects its whole text, so that typing replaces it; by a click
// it does not, and the caret stays where the player puts it.
TEST_F(Door, OnlyTheKeyboardSelectsAFieldsText) {
    door.play(PlayerInput::focus("BetAmt3"));
    EXPECT_EQ(field("BetAmt3").anchor, 2U);
    EXPECT_EQ(field("BetAmt3").caret, 2U);
    door.play(PlayerInput::select("BetAmt3", 1, 1));
    EXPECT_EQ(field("BetAmt3").caret, 1U);

    door.play(PlayerInput::focus("Bet2"));
    press(named("Tab"));
    EXPECT_EQ(focused(), "BetAmt2");
    EXPECT_EQ(field("BetAmt2").anchor, 0U);
    EXPECT_EQ(field("BetAmt2").caret, 2U);
}

// What the player types is held to what a field takes: a paste of letters, or more than it keeps,
// leaves the text as it was.
TEST_F(Door, AFieldTakesOnlyTheTextItCanHold) {
    door.play(PlayerInput::focus("BetAmt1"));
    door.play(PlayerInput::edit("BetAmt1", " +25", 4, 4));
    EXPECT_EQ(field("BetAmt1").text, " +25");
    door.play(PlayerInput::edit("BetAmt1", "25abc", 5, 5));
    door.play(PlayerInput::edit("BetAmt1", std::string(SpinField::kLongestText + 1, '1'), 0, 0));
    EXPECT_EQ(field("BetAmt1").text, " +25");
    door.play(PlayerInput::edit("BetAmt1", std::string(SpinField::kLongestText, '1'), 3, 3));
    EXPECT_EQ(field("BetAmt1").text.size(), SpinField::kLongestText);
    EXPECT_EQ(field("BetAmt1").caret, 3U);
}

// A throw by Alt and the button's letter from a field commits what was typed there first; while
// the player must click a die no control is open; once a boss is chosen the button takes the focus
// and says so; keeping the focus with its next caption, it leaves that to the screen reader.
TEST_F(Door, AKeyboardRoundMovesTheFocusAsTheRoundGoes) {
    door.play(PlayerInput::focus("BetAmt2"));
    door.play(PlayerInput::edit("BetAmt2", "5000", 4, 4));
    setUp(from(door.state()).faces(3, 4, 6));
    queueFaces(platform, {2, 3, 5});
    const Outcome thrown = press(alt("t"));
    EXPECT_EQ(thrown.key, KeyDoes::ButtonByLetter);
    EXPECT_EQ(door.state().staked->amount, (std::array<Money, 3>{10, 1970, 10})) << "held to the money the others leave";
    EXPECT_EQ(focused(), "") << "nothing to press until a die is the boss";
    EXPECT_EQ(door.view().announce, "Dice thrown: 2, 3 and 5. Choose the boss with the key 1, 2 or 3.");

    const Outcome chosen = press(named("2"));
    EXPECT_EQ(chosen.key, KeyDoes::ChooseBoss);
    EXPECT_EQ(focused(), "Button1");
    EXPECT_EQ(door.view().announce,
              "You chose die 2, showing 3, as the boss. Boss 3 has no effect. Press Ok. Ok button.");

    EXPECT_EQ(press(held("Enter")).key, KeyDoes::Nothing) << "a key held down presses once";
    EXPECT_TRUE(door.state().thrown());
    press(named("Enter"));
    EXPECT_EQ(door.state().phase, Phase::Betting);
    EXPECT_EQ(focused(), "Button1");
    const std::string& told = door.view().announce;
    EXPECT_EQ(told.substr(told.size() - 26), "Place Bets and Throw Dice.") << told;
}

// A round of the house: the button keeps the focus from the throw, so what the house chose is told
// alone; Ok tells the rates the house set.
TEST_F(Door, TheHousesRoundTellsItsChoiceAndItsRates) {
    setUp(from(door.state()).housesTurn().roundNo(1).recorded({0, 0, 0}, {10, 10, 10}, 0, 1990));
    door.play(PlayerInput::focus("Button1"));
    throwFaces(2, 3, 5);
    EXPECT_EQ(focused(), "Button1");
    EXPECT_EQ(door.view().announce,
              "Dice thrown: 2, 3 and 5. The house chose die 3, showing 5, as the boss. Boss 5 will reduce your "
              "gain or loss by a quarter. Press Ok.");
    press(named("Space"));
    const std::string& told = door.view().announce;
    EXPECT_NE(told.find("The bets are back to Even "), std::string::npos) << told;
    EXPECT_EQ(told.substr(told.size() - 26), "Place Bets and Throw Dice.") << told;
}

// The keys of a list pick and tell the entry; at an end the list stays and tells nothing.
TEST_F(Door, ArrowsInAListPickAndTellTheEntry) {
    press(named("Down"));
    EXPECT_EQ(door.state().entry.kind(1), 1);
    EXPECT_EQ(door.view().announce, "Odd 100%");
    press(named("End"));
    EXPECT_EQ(door.state().entry.kind(1), 9);
    EXPECT_EQ(door.view().announce, "Total = 300%");
    EXPECT_TRUE(door.view().fields[3].visible) << "kind 9 shows its field";
    const std::uint64_t generation = door.generation();
    press(named("PageDown"));
    EXPECT_EQ(door.generation(), generation) << "already the last entry";
    door.play(PlayerInput::pick(1, 2));
    EXPECT_EQ(door.view().announce, "Below 7 120%") << "a click's pick is told as well";
    door.setToldByToolkit({true, true});
    press(named("Up"));
    EXPECT_EQ(door.view().announce, "") << "a list that tells its entry itself is not told over";
}

// Leaving a field open with more typed than the money left holds it there, which is told where
// the toolkit does not tell a field's new value itself.
TEST_F(Door, AFieldHeldToTheMoneyAsItIsLeftIsTold) {
    for (const bool toolkitTells : {true, false}) {
        door.play(PlayerInput::menu("New1"));
        door.setToldByToolkit({false, toolkitTells});
        door.play(PlayerInput::focus("BetAmt2"));
        door.play(PlayerInput::edit("BetAmt2", "99999", 5, 5));
        press(named("Tab"));
        EXPECT_EQ(door.view().announce, toolkitTells ? "" : "Value of a Single Dice, amount 1970.");
        door.play(PlayerInput::focus("BetAmt3"));
        door.play(PlayerInput::edit("BetAmt3", "5", 1, 1));
        press(named("Tab"));
        EXPECT_EQ(door.view().announce, "") << "a text within the bounds is left as it is";
    }
}

TEST_F(Door, ArrowsInAFieldStepAlsoWhileHeld) {
    door.play(PlayerInput::focus("BetAmt3"));
    press(named("Up"));
    press(held("Up"));
    EXPECT_EQ(field("BetAmt3").text, "30");
    EXPECT_EQ(press(named("x")).key, KeyDoes::Refuse);
    EXPECT_EQ(press(named("7")).key, KeyDoes::Pass) << "the field's own editing types it";
}

// Every new game the player asks for is told, with its level, also one right after another.
TEST_F(Door, EveryNewGameIsToldWithItsLevel) {
    const char* const expected[][2] = {
        {"New1", "A new game. You have $1990, the bank has $50010. The level is Small Change. Place Bets and Throw Dice."},
        {"BigBucks1", "A new game. You have $14500, the bank has $1000500. The level is Big Bucks. Place Bets and Throw Dice."},
        {"New1", "A new game. You have $14500, the bank has $1000500. The level is Big Bucks. Place Bets and Throw Dice."},
        {"Intermediate1", "A new game. You have $9900, the bank has $500100. The level is Intermediate. Place Bets and Throw Dice."},
    };
    for (const auto& [item, told] : expected) EXPECT_EQ(door.play(PlayerInput::menu(item)).steps.back().view.announce, told) << item;
}

TEST_F(Door, ANewGameFromTheMenuStartsOnTheFirstList) {
    door.play(PlayerInput::focus("BetAmt3"));
    EXPECT_EQ(press(alt("g")).openMenu, "Game1");
    door.play(PlayerInput::menu("BigBucks1"));
    EXPECT_EQ(focused(), "Bet1");
    door.play(PlayerInput::focus("Button1"));
    door.play(PlayerInput::menu("Quote1"));
    door.play(PlayerInput::closeMessage());
    EXPECT_EQ(focused(), "Button1") << "a message leaves the focus where it was";
}

// The game kept with what was typed and not yet left: a throw after the reload settles on the same
// stakes as it would have without it.
TEST_F(Door, ASavedGameKeepsTheFocusAndWhatWasTyped) {
    door.play(PlayerInput::focus("BetAmt2"));
    door.play(PlayerInput::edit("BetAmt2", "1975", 2, 4));
    ScriptedPlatform other;
    GameDoor loaded{other};
    ASSERT_TRUE(loaded.load(door.save()));
    EXPECT_EQ(focusName(loaded.view()), "BetAmt2");
    EXPECT_EQ(loaded.view().fields[1].text, "1975");
    EXPECT_EQ(loaded.view().fields[1].anchor, 2U);
    EXPECT_EQ(loaded.view().fields[1].caret, 4U);
    EXPECT_EQ(loaded.generation(), door.generation());
    loaded.play(PlayerInput::button());
    EXPECT_EQ(loaded.state().staked->amount, (std::array<Money, 3>{10, 1970, 10}));
}

// A reload while a move's messages are open shows the same message over the same game, and closing
// it goes on as it would have: the move is not played again with new chance. Ok comes by a click
// and by the Enter key, which does what it does in the window as it stood.
TEST_F(Door, ASavedGameKeepsItsOpenMessages) {
    for (const PlayerInput& ok : {PlayerInput::button(), PlayerInput::press(Key{"Enter"})}) {
        door.play(PlayerInput::menu("New1"));
        door.play(PlayerInput::focus("Button1"));
        throwFaces(2, 3, 6);
        door.play(PlayerInput::die(3));
        queueFaces(platform, {4, 1});
        ASSERT_EQ(door.play(ok).steps.size(), 2U);
        ScriptedPlatform other(99);
        GameDoor loaded{other};
        loaded.play(PlayerInput::show());  // a window on its first list, as a reloaded page opens
        other.asked.clear();
        ASSERT_TRUE(loaded.load(door.save()));
        ASSERT_TRUE(loaded.messageOpen());
        Step shown = door.shown();
        shown.view.report.clear();
        shown.view.announce.clear();
        shown.changed = ViewChanges::all();
        EXPECT_EQ(loaded.shown(), shown) << "told as nothing new, and drawn anew";
        const auto closed = [](GameDoor& d) {
            const std::span<const Step> steps = d.play(PlayerInput::closeMessage()).steps;
            return std::vector<Step>(steps.begin(), steps.end());
        };
        EXPECT_EQ(closed(loaded), closed(door));
        EXPECT_EQ(saveGame(loaded.state()), saveGame(door.state()));
        EXPECT_TRUE(other.asked.empty()) << "no chance drawn anew";
    }
}

TEST_F(Door, ATextNoDoorWroteIsRefusedAndTheGameGoesOn) {
    throwFaces(2, 3, 6);
    door.play(PlayerInput::die(3));
    queueFaces(platform, {4, 1});
    door.play(PlayerInput::button());
    const std::string text = door.save();
    const Step before = door.shown();
    const std::string damaged[] = {
        text.substr(0, text.find("\nmoney")),
        std::string(text).replace(text.find("draws 6"), 7, "draws 5"),  // chance of another kind
        std::string(text).replace(text.find("shown 0"), 7, "shown 1"),  // past the last message
        std::string(text).replace(text.find("move 3"), 6, "move 2"),    // a move with no message
    };
    for (const std::string& bad : damaged) {
        EXPECT_FALSE(door.load(bad)) << bad;
        EXPECT_EQ(door.shown(), before);
    }
    // The next throw is told from the game shown, not from one a refused text played again.
    door.play(PlayerInput::closeMessage());
    const Outcome thrown = door.play(PlayerInput::button());
    ASSERT_FALSE(thrown.steps.empty());
    EXPECT_TRUE(thrown.steps.back().view.report.starts_with("Dice thrown:")) << thrown.steps.back().view.report;
}

// Every accepted move counts, a closed message too; a key the game leaves alone does not.
TEST_F(Door, EachMoveCountsOnceInTheGeneration) {
    const std::uint64_t start = door.generation();
    door.play(PlayerInput::menu("About1"));
    door.play(PlayerInput::closeMessage());
    press(named("Left"));
    EXPECT_EQ(door.generation(), start + 2);
}

// The key table for literal windows: where the focus is, and what each key does there.
struct KeyCase {
    const char* name;
    const char* focus;
    bool bossKeys;
    const char* button;
    Key key;
    KeyAction does;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, SaysWhatAKeyDoes) {
    const KeyCase& c = GetParam();
    SheetView view;
    view.focus = controlId(c.focus);
    view.bossKeys = c.bossKeys;
    view.button = {c.button, true};
    EXPECT_EQ(keyAction(view, c.key), c.does);
}

Key ctrl(std::string name) {
    Key key = named(std::move(name));
    key.ctrl = true;
    return key;
}

const KeyCase kKeyCases[] = {
    {"EnterPressesTheButton", "Button1", false, "&Throw Dice", named("Enter"), {KeyDoes::PressButton}},
    {"EnterHeldPressesOnce", "Button1", false, "Ok", held("Enter"), {KeyDoes::Nothing}},
    {"SpaceHeldPressesOnce", "Button1", false, "Ok", held("Space"), {KeyDoes::Nothing}},
    {"EnterInAListDoesNothing", "Bet2", false, "&Throw Dice", named("Enter"), {KeyDoes::Nothing}},
    {"SpaceOpensAList", "Bet2", false, "&Throw Dice", named("Space"), {KeyDoes::Pass}},
    {"DownInAListPicks", "Bet2", false, "&Throw Dice", named("Down"), {KeyDoes::PickNext}},
    {"AltDownOpensAList", "Bet2", false, "&Throw Dice", alt("Down"), {KeyDoes::Pass}},
    {"HomeInAList", "Bet3", false, "&Throw Dice", named("Home"), {KeyDoes::PickFirst}},
    {"DigitTypesInAField", "BetAmt1", false, "&Throw Dice", named("5"), {KeyDoes::Pass}},
    {"SignTypesInAField", "Value1", false, "&Throw Dice", named("-"), {KeyDoes::Pass}},
    {"LetterBeepsInAField", "BetAmt1", false, "&Throw Dice", named("e"), {KeyDoes::Refuse}},
    {"SpaceBeepsInAField", "BetAmt1", false, "&Throw Dice", named("Space"), {KeyDoes::Refuse}},
    {"AccentedLetterBeepsInAField", "BetAmt1", false, "&Throw Dice", named("\xc3\xa4"), {KeyDoes::Refuse}},
    {"BackspaceEditsAField", "BetAmt1", false, "&Throw Dice", named("Backspace"), {KeyDoes::Pass}},
    {"PasteIsTheFieldsOwn", "BetAmt1", false, "&Throw Dice", ctrl("v"), {KeyDoes::Pass}},
    {"UpStepsAField", "Value3b", false, "&Throw Dice", held("Up"), {KeyDoes::StepUp}},
    {"OneChoosesTheBoss", "", true, "Ok", named("1"), {KeyDoes::ChooseBoss, 1}},
    {"ThreeChoosesTheBossFromTheButton", "Button1", true, "Ok", named("3"), {KeyDoes::ChooseBoss, 3}},
    {"FourIsNoDie", "", true, "Ok", named("4"), {KeyDoes::Pass}},
    {"OneBeforeTheThrowIsTheLists", "Bet1", false, "&Throw Dice", named("1"), {KeyDoes::Pass}},
    {"AltTThrows", "BetAmt2", false, "&Throw Dice", alt("t"), {KeyDoes::ButtonByLetter}},
    {"AltShiftTThrows", "Bet1", false, "&Throw Dice", [] { Key k = alt("T"); k.shift = true; return k; }(),
     {KeyDoes::ButtonByLetter}},
    {"OptionTOnAMacThrows", "Bet1", false, "&Throw Dice", alt("\xe2\x80\xa0", 't'), {KeyDoes::ButtonByLetter}},
    {"AltTWithOkDoesNothingOfOurs", "Button1", true, "Ok", alt("t"), {KeyDoes::Pass}},
    {"AltGOpensTheGameMenu", "BetAmt2", false, "&Throw Dice", alt("g"), {KeyDoes::OpenMenu, 0, "Game1"}},
    {"AltHOpensTheHelpMenu", "", true, "Ok", alt("h"), {KeyDoes::OpenMenu, 0, "Help1"}},
    {"TabGoesOn", "BetAmt1", false, "&Throw Dice", named("Tab"), {KeyDoes::FocusNext}},
    {"ShiftTabGoesBack", "Bet1", false, "&Throw Dice", shifted("Tab"), {KeyDoes::FocusPrevious}},
    {"CtrlTabIsNotOurs", "Bet1", false, "&Throw Dice", ctrl("Tab"), {KeyDoes::Pass}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(kKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(KeyTableWithAMessage, OnlyTheMessagesKeysCount) {
    const SheetView view;
    EXPECT_EQ(keyAction(view, named("Enter"), true).does, KeyDoes::CloseMessage);
    EXPECT_EQ(keyAction(view, named("Escape"), true).does, KeyDoes::CloseMessage);
    EXPECT_EQ(keyAction(view, named("Space"), true).does, KeyDoes::CloseMessage);
    EXPECT_EQ(keyAction(view, named("Tab"), true).does, KeyDoes::Nothing);
    EXPECT_EQ(keyAction(view, alt("g"), true).does, KeyDoes::Nothing);
    for (const char* held_key : {"Enter", "Space", "Escape"})
        EXPECT_EQ(keyAction(view, held(held_key), true).does, KeyDoes::Nothing) << held_key << " held";
}

TEST(AccessLetters, AreTheLettersTheCaptionsMark) {
    EXPECT_EQ(accessLetter("&Throw Dice"), "t");
    EXPECT_EQ(accessLetter("E&xit"), "x");
    EXPECT_EQ(accessLetter("Fish && &Chips"), "c");
    EXPECT_EQ(accessLetter("&\xc3\x84rger"), "\xc3\x84");
    EXPECT_EQ(accessLetter("Ok"), "");
    EXPECT_EQ(accessLetter("Ok&"), "");
}

}  // namespace
}  // namespace pilvo::testing
