// The sentences of a round. The die numbers are the keys that choose the boss.
#include "round_report.h"

#include "catalogue.h"
#include "messages.h"
#include "round_view.h"

namespace pilvo {
namespace {

// Appended rather than prefixed: GCC 12 warns falsely about a literal before a temporary string.
std::string dollars(Money amount) {
    std::string text = "$";
    return text.append(std::to_string(amount));
}

std::string number(long n) { return std::to_string(n); }

// Whole sentences, each looked up on its own, joined by a space.
std::string sentences(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

std::string bossOf(const GameState& now) {
    const int face = now.face(now.boss);
    const std::string_view chose = now.phase == Phase::HouseChosen
                                       ? tr("The house chose die {die}, showing {face}, as the boss.")
                                       : tr("You chose die {die}, showing {face}, as the boss.");
    return sentences({fill(chose, {{"die", number(now.boss)}, {"face", number(face)}}),
                      tr(kBossTexts[static_cast<std::size_t>(face - 1)]), tr("Press Ok.")});
}

std::string thrown(const GameState& now) {
    const std::string text = fill(tr("Dice thrown: {first}, {second} and {third}."),
                                  {{"first", number(now.face(1))}, {"second", number(now.face(2))},
                                   {"third", number(now.face(3))}});
    if (now.phase == Phase::AllAlike)
        return sentences({text, tr("All three are the same, so there is no boss."), tr("Press Ok.")});
    if (now.phase == Phase::HouseChosen) return sentences({text, bossOf(now)});
    return sentences({text, tr("Choose the boss with the key 1, 2 or 3.")});
}

std::string rethrown(const GameState& now) {
    const auto [a, b] = normalDice(now.boss);
    return fill(tr("Rethrown: die {first} shows {firstFace}, die {second} shows {secondFace}."),
                {{"first", number(a)}, {"firstFace", number(now.face(a))}, {"second", number(b)},
                 {"secondFace", number(now.face(b))}});
}

// Each list's first entry as it reads, without the blanks that line up the rates.
std::string firstEntry(const GameState& now, std::size_t category) {
    return std::string(betName(category, 0)) + " " + std::to_string(now.rates[category][0]) + "%";
}

// After its own round the house sets the rates anew, and each list shows its first kind again.
std::string newRates(const GameState& before, const GameState& now) {
    return sentences({before.rates != now.rates ? tr("The house changed its rates.") : "",
                      fill(tr("The bets are back to {first}, {second} and {third}."),
                           {{"first", firstEntry(now, 0)}, {"second", firstEntry(now, 1)}, {"third", firstEntry(now, 2)}})});
}

// A round that ends the game is told before its message, with no fee taken for a next round.
std::string settled(const GameState& before, const GameState& now) {
    const bool goesOn = now.phase == Phase::Betting;
    const Money gain = now.currentRound + (goesOn ? now.fee : 0) - now.previousRound;
    const std::string round = number(now.roundNo);
    const std::string result = gain > 0   ? fill(tr("You won {money} in round {round}."), {{"money", dollars(gain)}, {"round", round}})
                               : gain < 0 ? fill(tr("You lost {money} in round {round}."), {{"money", dollars(-gain)}, {"round", round}})
                                          : fill(tr("You won nothing and lost nothing in round {round}."), {{"round", round}});
    const std::string money =
        goesOn ? fill(tr("After the next round's fee of {fee} you have {money}."),
                      {{"fee", dollars(now.fee)}, {"money", dollars(now.currentRound)}})
               : fill(tr("You have {money}."), {{"money", dollars(now.currentRound)}});
    return sentences({result, money, fill(tr("The bank has {money}."), {{"money", dollars(now.bank)}}),
                      goesOn && before.houseTurn ? newRates(before, now) : "",
                      goesOn ? tr("Place Bets and Throw Dice.") : ""});
}

std::string newGame(const GameState& now) {
    std::string level = std::string(tr(kLevelCaptions[now.level]));
    std::erase(level, '&');
    return sentences({fill(tr("A new game. You have {money}, the bank has {bank}."),
                           {{"money", dollars(now.currentRound)}, {"bank", dollars(now.bank)}}),
                      // TRANSLATORS: {level} is the level's name as the Game menu shows it.
                      fill(tr("The level is {level}."), {{"level", level}}), tr("Place Bets and Throw Dice.")});
}

}  // namespace

std::string reportRound(const GameState& before, const GameState& now, bool newGameAsked) {
    if (newGameAsked) return newGame(now);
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
