// A game's life: the window's state at creation, a new game at the current level, the money
// labels, the bet controls opening and closing, and the menu commands.
#include "sheet_rules.h"

namespace pilvo {

const std::array<const char*, 5> kQuotes{
    "Nothing Ventured, Nothing Gained.",
    "Everything comes to those who Wait.",
    "Effectiveness and Efficiency go hand in hand.",
    "Relaxation and Laziness are different.",
    "Don't work hard, work smart.",
};

const char* const kAboutText = "Pilvo Dice 1.0: three dice, one boss, and a house that learns.";

Tsheet::Tsheet(Platform& platform) : platform_(platform) {
    for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) {
        v->visible = false;
        v->enabled = false;
    }
    BetAmt1.onEnter = [this] { BetAmt1Enter(); };
    BetAmt2.onEnter = [this] { BetAmt2Enter(); };
    BetAmt3.onEnter = [this] { BetAmt3Enter(); };
    for (int c = 1; c <= kCategories; ++c) {
        betAmount(c).setClampWhenBoundsMeet(true);
        betAmount(c).setPlayerLimit([this, c] { return moneyLeftFor(c); });
    }
}

DieModel& Tsheet::die(int number) { return number == 1 ? Dice1 : number == 2 ? Dice2 : Dice3; }
const DieModel& Tsheet::die(int number) const {
    return number == 1 ? Dice1 : number == 2 ? Dice2 : Dice3;
}

void Tsheet::Startgame() {
    if (Level < kLevels) {
        const LevelRow& row = kLevelTable[Level];
        Bank = row.bank;
        BankFloor = row.bankFloor;
        Fee = row.fee;
        PreviousRound = row.startingMoney;
    }
    CurrentRound = PreviousRound - Fee;
    Bank += Fee;
    RoundNo = 0;
    Mood = 0;
    HouseTurn = false;
    ReportStatus();
    BetNames = kBetNames;
    BaseRates = kBaseRates;
    Rates = BaseRates;
    ShowRates();
    for (int c = 1; c <= kCategories; ++c) betAmount(c).setValue(10);
    for (int n = 1; n <= 3; ++n) die(n).face = 1;
    Thrown = false;
    Button1.caption = kThrowCaption;
    Stat.text = kPlaceBets;
    SetBetWindow(true);
    for (int n = 1; n <= 3; ++n) {
        die(n).enabled = true;
        die(n).colour = kGreen;
    }
    Button1.enabled = true;
    platform_.SetTooltipsEnabled(true);
}

void Tsheet::ReportStatus() {
    lbank.caption = "Bank: $" + std::to_string(Bank);
    lprevious.caption = "Previous Round: $" + std::to_string(PreviousRound);
    lcurrent.caption = "Current Round: $" + std::to_string(CurrentRound);
    lround.caption = "Round: " + std::to_string(RoundNo + 1);
}

// Enabling leaves the expected-value fields alone: a field still shown for kind 9 stays
// disabled until the player picks in its list again.
void Tsheet::SetBetWindow(bool enabled) {
    for (int c = 1; c <= kCategories; ++c) betList(c).enabled = enabled;
    for (int c = 1; c <= kCategories; ++c) betAmount(c).enabled = enabled;
    if (!enabled) {
        for (auto* v : {&Value1, &Value2, &Value3a, &Value3b}) v->enabled = false;
    }
}

void Tsheet::FormShow() {
    Level = 0;
    Startgame();
}

void Tsheet::chooseLevel(std::uint8_t level) {
    Level = level;
    LittleGame1.checked = level == 0;
    Intermediate1.checked = level == 1;
    BigBucks1.checked = level == 2;
    Startgame();
}

void Tsheet::Exit1Click() {
    if (platform_.Random(5) == 1) platform_.ShowMessage("Is there is fire, I don't know about?");
    platform_.Terminate();
}

void Tsheet::Rules1Click() { platform_.ShowHelp(); }

void Tsheet::Quote1Click() {
    const int q = platform_.Random(5);
    platform_.ShowMessage(std::string(kQuotes[static_cast<std::size_t>(q)]) + " #" +
                          std::to_string(Mood));
}

void Tsheet::About1Click() { platform_.ShowMessage(kAboutText); }

}  // namespace pilvo
