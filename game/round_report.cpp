// The sentences of a round. The die numbers are the keys that choose the boss.
#include "round_report.h"

#include "catalogue.h"
#include "round_view.h"

namespace pilvo {
namespace {

// Appended rather than prefixed: GCC 12 warns falsely about a literal before a temporary string.
std::string dollars(Money amount) {
    std::string text = "$";
    return text.append(std::to_string(amount));
}

std::string bossOf(const GameState& now) {
    const int face = now.face(now.boss);
    const std::string who = now.phase == Phase::HouseChosen ? "The house" : "You";
    return who + " chose die " + std::to_string(now.boss) + ", showing " + std::to_string(face) +
           ", as the boss. " + kBossTexts[static_cast<std::size_t>(face - 1)] + " Press Ok.";
}

std::string thrown(const GameState& now) {
    std::string text = std::string("Dice thrown: ") + std::to_string(now.face(1)) + ", " +
                       std::to_string(now.face(2)) + " and " + std::to_string(now.face(3)) + ".";
    if (now.phase == Phase::AllAlike) return text + " All three are the same, so there is no boss. Press Ok.";
    if (now.phase == Phase::HouseChosen) return text + " " + bossOf(now);
    return text + " Choose the boss with the key 1, 2 or 3.";
}

std::string rethrown(const GameState& now) {
    std::string text = "Rethrown:";
    const char* separator = " die ";
    for (int n : normalDice(now.boss)) {
        text += separator + std::to_string(n) + " shows " + std::to_string(now.face(n));
        separator = ", die ";
    }
    return text + ".";
}

// Each list's first entry as it reads, its name's padding left out.
std::string firstEntry(const GameState& now, std::size_t category) {
    std::string name = kBetNames[category][0];
    name.erase(name.find_last_not_of(' ') + 1);
    return name + " " + std::to_string(now.rates[category][0]) + "%";
}

// After its own round the house sets the rates anew, and each list shows its first kind again.
std::string newRates(const GameState& before, const GameState& now) {
    std::string text = before.rates != now.rates ? " The house changed its rates." : "";
    return text + " The bets are back to " + firstEntry(now, 0) + ", " + firstEntry(now, 1) + " and " +
           firstEntry(now, 2) + ".";
}

// A round that ends the game is told before its message, with no fee taken for a next round.
std::string settled(const GameState& before, const GameState& now) {
    const bool goesOn = now.phase == Phase::Betting;
    const Money gain = now.currentRound + (goesOn ? now.fee : 0) - now.previousRound;
    const std::string round = "round " + std::to_string(now.roundNo);
    std::string text = gain > 0   ? std::string("You won ") + dollars(gain) + " in " + round + "."
                       : gain < 0 ? std::string("You lost ") + dollars(-gain) + " in " + round + "."
                                  : "You won nothing and lost nothing in " + round + ".";
    if (goesOn)
        text += " After the next round's fee of " + dollars(now.fee) + " you have " +
                dollars(now.currentRound) + ".";
    else
        text += " You have " + dollars(now.currentRound) + ".";
    text += " The bank has " + dollars(now.bank) + ".";
    if (goesOn && before.houseTurn) text += newRates(before, now);
    if (goesOn) text += std::string(" ") + kPlaceBets + ".";
    return text;
}

std::string newGame(const GameState& now) {
    return std::string("A new game. You have ") + dollars(now.currentRound) + ", the bank has " +
           dollars(now.bank) + ". " + kPlaceBets + ".";
}

}  // namespace

std::string reportRound(const GameState& before, const GameState& now) {
    if (now.roundNo == before.roundNo + 1) return settled(before, now);
    if (now.roundNo < before.roundNo) return newGame(now);
    if (!before.thrown() && now.thrown()) return thrown(now);
    if (now.thrown() && now.boss != 0 && now.boss != before.boss) return bossOf(now);
    // A boss of 6 rethrows the normal dice while the round is being settled.
    if (now.phase == Phase::Settling && now.faces != before.faces) return rethrown(now);
    if (before.thrown() && now.phase == Phase::Betting) return newGame(now);
    return {};
}

}  // namespace pilvo
