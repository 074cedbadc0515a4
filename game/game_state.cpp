// A new game at the state's level, and the money that moves between the player and the bank.
#include "game_state.h"

namespace pilvo {

BetEntry::BetEntry() {
    for (SpinField* value : {&Value1, &Value2, &Value3a, &Value3b}) {
        value->visible = false;
        value->enabled = false;
    }
    for (int c = 1; c <= kCategories; ++c) amount(c).setClampWhenBoundsMeet(true);
}

void startGame(GameState& s) {
    if (s.level < kLevels) {
        const LevelRow& row = kLevelTable[s.level];
        s.bank = row.bank;
        s.bankFloor = row.bankFloor;
        s.fee = row.fee;
        s.previousRound = row.startingMoney;
    }
    s.currentRound = s.previousRound - s.fee;
    s.bank += s.fee;
    s.roundNo = 0;
    s.mood = 0;
    s.houseTurn = false;
    s.baseRates = kBaseRates;
    s.rates = s.baseRates;
    s.faces = {1, 1, 1};
    s.boss = 0;
    s.phase = Phase::Betting;
}

void settle(GameState& s, Money gain) {
    s.previousRound = s.currentRound;
    s.currentRound += gain;
    s.bank -= gain;
}

void takeFee(GameState& s) {
    s.currentRound -= s.fee;
    s.bank += s.fee;
}

}  // namespace pilvo
