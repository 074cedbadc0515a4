// A round: the throw, the choice of the boss, Ok with the settlement, and the end of a game.
#include "sheet_rules.h"

namespace pilvo {

void Tsheet::Button1Click() {
    if (!Thrown) {
        commitBets();
        SetBetWindow(false);
        for (int n = 1; n <= 3; ++n) ThrowDie(die(n));
        Thrown = true;
        Button1.caption = kOkCaption;
        if (Dice1.face == Dice2.face && Dice2.face == Dice3.face) {
            for (int n = 1; n <= 3; ++n) die(n).enabled = false;
            Stat.text = kAllAlike;
        } else if (HouseTurn) {
            EvaluateOptions();
        } else {
            Button1.enabled = false;
            Stat.text = kChooseBoss;
        }
        return;
    }
    settleRound();
}

void Tsheet::settleRound() {
    for (int n = 1; n <= 3; ++n) die(n).enabled = true;
    Thrown = false;
    CalculatePayoff();
    SetBetWindow(true);
    ++RoundNo;
    for (int n = 1; n <= 3; ++n) die(n).colour = kGreen;
    // The player must be able to pay the next fee and still stake 1 on each of the three bets.
    if (CurrentRound < Fee + 3) {
        YouLose();
        return;
    }
    if (Bank < BankFloor) {
        YouWin();
        return;
    }
    if (RoundNo == 5) platform_.SetTooltipsEnabled(false);
    RateEvaluation();
    CurrentRound -= Fee;
    Bank += Fee;
    HouseTurn = !HouseTurn;
    ReportStatus();
    Button1.caption = kThrowCaption;
    Stat.text = kPlaceBets;
    for (int c = 1; c <= kCategories; ++c) betAmount(c).setValue(1);
}

void Tsheet::clickDie(int number) {
    if (die(number).enabled) diceClick(number);
}

void Tsheet::clickButton1() {
    for (auto* field : {&BetAmt1, &BetAmt2, &BetAmt3, &Value1, &Value2, &Value3a, &Value3b}) {
        if (field->focused()) field->commitEdit();
    }
    if (Button1.enabled) Button1Click();
}

void Tsheet::diceClick(int number) {
    if (!Thrown) return;
    for (int n = 1; n <= 3; ++n) die(n).colour = n == number ? kBlue : kGreen;
    Button1.enabled = true;
    ShowBossEffect(die(number).face);
}

void Tsheet::ShowBossEffect(std::int32_t face) {
    if (face >= 1 && face <= 6) Stat.text = kBossTexts[static_cast<std::size_t>(face - 1)];
    Stat.text += kPressOk;
}

void Tsheet::YouWin() {
    std::string text;
    if (platform_.Random(4) == 1) text = "About time! ";
    text += "You Won!\r\nLet's see you do that again.";
    text += "\r\nIt took you " + std::to_string(RoundNo) + " rounds.";
    platform_.ShowMessage(text);
    Startgame();
}

void Tsheet::YouLose() {
    std::string text;
    if (platform_.Random(3) == 1) text = "Pilvo Dice ISN'T Wilvo Nice\r\n";
    text += "You lost! Try Again.\r\n";
    platform_.ShowMessage(text);
    Startgame();
}

}  // namespace pilvo
