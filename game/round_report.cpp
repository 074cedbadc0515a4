// The sentences of a round. The die numbers are the keys that choose the boss. Each is written
// onto the end of the report, which keeps its room from one round to the next.
#include "round_report.h"

#include "catalogue.h"
#include "messages.h"
#include "round_view.h"

namespace pilvo {
namespace {

// Whole sentences, each looked up on its own, a blank between two.
class Sentences {
public:
    explicit Sentences(std::string& out) : out_(out) {}
    Sentences& add(std::string_view sentence) {
        if (!sentence.empty()) blank(), out_ += sentence;
        return *this;
    }
    Sentences& add(FilledText& filled, std::string_view text, Values values) {
        blank();
        filled.appendTo(out_, text, values);
        return *this;
    }

private:
    void blank() {
        if (!out_.empty()) out_ += ' ';
    }
    std::string& out_;
};

Decimal dollars(Money amount) { return Decimal(amount, "$"); }

// The sentences with values, each kept split for the language it last came in.
struct Filled {
    FilledText houseChose, youChose, thrown, rethrown, betsBack, won, lost, even, afterFee, have, bank, newGame, level;
};

Filled& filled() {
    thread_local Filled texts;
    return texts;
}

void bossOf(Sentences& out, const GameState& now) {
    const int face = now.face(now.boss);
    const bool house = now.phase == Phase::HouseChosen;
    const std::string_view chose = house ? tr("The house chose die {die}, showing {face}, as the boss.")
                                         : tr("You chose die {die}, showing {face}, as the boss.");
    out.add(house ? filled().houseChose : filled().youChose, chose, {{"die", Decimal(now.boss)}, {"face", Decimal(face)}})
        .add(tr(kBossTexts[static_cast<std::size_t>(face - 1)]))
        .add(tr("Press Ok."));
}

void thrown(Sentences& out, const GameState& now) {
    out.add(filled().thrown, tr("Dice thrown: {first}, {second} and {third}."),
            {{"first", Decimal(now.face(1))}, {"second", Decimal(now.face(2))}, {"third", Decimal(now.face(3))}});
    if (now.phase == Phase::AllAlike) {
        out.add(tr("All three are the same, so there is no boss.")).add(tr("Press Ok."));
    } else if (now.phase == Phase::HouseChosen) {
        bossOf(out, now);
    } else {
        out.add(tr("Choose the boss with the key 1, 2 or 3."));
    }
}

void rethrown(Sentences& out, const GameState& now) {
    const auto [a, b] = normalDice(now.boss);
    out.add(filled().rethrown, tr("Rethrown: die {first} shows {firstFace}, die {second} shows {secondFace}."),
            {{"first", Decimal(a)}, {"firstFace", Decimal(now.face(a))}, {"second", Decimal(b)},
             {"secondFace", Decimal(now.face(b))}});
}

// Each list's first entry as it reads, without the blanks that line up the rates.
class FirstEntry {
public:
    FirstEntry(const GameState& now, std::size_t category) {
        text_.assign(betName(category, 0)).append(" ").append(Decimal(now.rates[category][0])).append("%");
    }
    operator std::string_view() const { return text_; }  // NOLINT(google-explicit-constructor)

private:
    std::string text_;
};

// After its own round the house sets the rates anew, and each list shows its first kind again.
void newRates(Sentences& out, const GameState& before, const GameState& now) {
    if (before.rates != now.rates) out.add(tr("The house changed its rates."));
    out.add(filled().betsBack, tr("The bets are back to {first}, {second} and {third}."),
            {{"first", FirstEntry(now, 0)}, {"second", FirstEntry(now, 1)}, {"third", FirstEntry(now, 2)}});
}

// A round that ends the game is told before its message, with no fee taken for a next round.
void settled(Sentences& out, const GameState& before, const GameState& now) {
    const bool goesOn = now.phase == Phase::Betting;
    const Money gain = now.currentRound + (goesOn ? now.fee : 0) - now.previousRound;
    const Decimal round(now.roundNo);
    if (gain > 0) {
        out.add(filled().won, tr("You won {money} in round {round}."), {{"money", dollars(gain)}, {"round", round}});
    } else if (gain < 0) {
        out.add(filled().lost, tr("You lost {money} in round {round}."), {{"money", dollars(-gain)}, {"round", round}});
    } else {
        out.add(filled().even, tr("You won nothing and lost nothing in round {round}."), {{"round", round}});
    }
    if (goesOn) {
        out.add(filled().afterFee, tr("After the next round's fee of {fee} you have {money}."),
                {{"fee", dollars(now.fee)}, {"money", dollars(now.currentRound)}});
    } else {
        out.add(filled().have, tr("You have {money}."), {{"money", dollars(now.currentRound)}});
    }
    out.add(filled().bank, tr("The bank has {money}."), {{"money", dollars(now.bank)}});
    if (!goesOn) return;
    if (before.houseTurn) newRates(out, before, now);
    out.add(tr("Place Bets and Throw Dice."));
}

void newGame(Sentences& out, const GameState& now) {
    std::string level(tr(kLevelCaptions[now.level]));
    std::erase(level, '&');
    out.add(filled().newGame, tr("A new game. You have {money}, the bank has {bank}."),
            {{"money", dollars(now.currentRound)}, {"bank", dollars(now.bank)}})
        // TRANSLATORS: {level} is the level's name as the Game menu shows it.
        .add(filled().level, tr("The level is {level}."), {{"level", level}})
        .add(tr("Place Bets and Throw Dice."));
}

}  // namespace

void writeReport(std::string& out, const GameState& before, const GameState& now, bool newGameAsked) {
    out.clear();
    Sentences report(out);
    if (newGameAsked) return newGame(report, now);
    if (now.roundNo == before.roundNo + 1) return settled(report, before, now);
    if (now.roundNo < before.roundNo) return newGame(report, now);
    if (!before.thrown() && now.thrown()) return thrown(report, now);
    if (now.thrown() && now.boss != 0 && now.boss != before.boss) return bossOf(report, now);
    // A boss of 6 rethrows the normal dice while the round is being settled.
    if (now.phase == Phase::Settling && now.faces != before.faces) return rethrown(report, now);
    if (before.thrown() && now.phase == Phase::Betting) return newGame(report, now);
}

std::string reportRound(const GameState& before, const GameState& now, bool newGameAsked) {
    std::string report;
    writeReport(report, before, now, newGameAsked);
    return report;
}

}  // namespace pilvo
