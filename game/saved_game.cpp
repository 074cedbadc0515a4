// The game as text: written line by line in a fixed order, read back in the same order, and
// checked against what a game can hold before anything of the sheet changes.
#include "saved_game.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "player_input.h"
#include "text_lines.h"
#include "round_view.h"
#include "window_table.h"

namespace pilvo {
namespace {

using text_lines::Reader;
using text_lines::Writer;

// The first version kept neither the focus nor a field's selection; a game it wrote is read on.
constexpr std::string_view kHeader = "pilvo-dice-game 2";
constexpr std::string_view kFirstHeader = "pilvo-dice-game 1";

struct FieldText {
    std::string text;
    SpinField::Value upper = 0;
    bool enabled = false, visible = false;
    std::size_t anchor = 0, caret = 0;
    bool byKeyboard = false;
};

// Everything the text holds, read in full before any of it is taken.
struct Saved {
    GameState state;
    int phase = 0;
    bool staked = false;
    RoundBets bets;
    std::array<int, kCategories> selected{};
    std::array<FieldText, kSpinFields.size()> fields;  // in the order of kSpinFields
    std::array<bool, 6> labels{};  // Label4, Label6, Label7: shown, then enabled
    int focus = -1;
};

void writeState(Writer& w, const GameState& s) {
    w.line("money") << s.bank << s.previousRound << s.currentRound << s.fee << s.bankFloor;
    w.line("round") << s.roundNo << int{s.houseTurn} << int{s.level} << static_cast<int>(s.phase) << s.boss
                    << s.mood;
    w.line("faces").all(s.faces);
    for (const RateRow& row : s.baseRates) w.line("base").all(row);
    for (const RateRow& row : s.rates) w.line("rates").all(row);
    w.line("saved").all(s.saved.kind).all(s.saved.amount) << s.saved.gain << s.saved.previous;
}

void readState(Reader& r, Saved& saved) {
    GameState& s = saved.state;
    r.line("money") >> s.bank >> s.previousRound >> s.currentRound >> s.fee >> s.bankFloor;
    r.end();
    int houseTurn = -1, level = -1;
    r.line("round") >> s.roundNo >> houseTurn >> level >> saved.phase >> s.boss >> s.mood;
    r.end();
    s.houseTurn = houseTurn == 1;
    s.level = static_cast<std::uint8_t>(std::clamp(level, 0, kLevels - 1));
    if ((houseTurn != 0 && houseTurn != 1) || level != s.level) r.fail();
    r.line("faces").all(s.faces).end();
    for (RateRow& row : s.baseRates) r.line("base").all(row).end();
    for (RateRow& row : s.rates) r.line("rates").all(row).end();
    std::array<int, kCategories> kinds{};
    r.line("saved").all(kinds).all(s.saved.amount) >> s.saved.gain >> s.saved.previous;
    r.end();
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (kinds[c] < 0 || kinds[c] >= kKinds) r.fail();
        s.saved.kind[c] = static_cast<std::uint8_t>(std::clamp(kinds[c], 0, kKinds - 1));
    }
}

bool inRange(Money v, Money lowest, Money highest) { return v >= lowest && v <= highest; }

bool phaseFits(const GameState& s) {
    const auto& f = s.faces;
    const bool alike = f[0] == f[1] && f[1] == f[2];
    switch (s.phase) {
        case Phase::Betting: return s.boss == 0;
        case Phase::Choosing: return s.boss == 0 && !alike && !s.houseTurn;
        case Phase::Chosen: return s.boss >= 1 && s.boss <= 3 && !alike && !s.houseTurn;
        case Phase::HouseChosen: return s.boss >= 1 && s.boss <= 3 && !alike && s.houseTurn;
        case Phase::AllAlike: return s.boss == 0 && alike;
        default: return false;  // a game goes on only between the player's actions
    }
}

bool moneyFits(const GameState& s) {
    const LevelRow& level = kLevelTable[s.level];
    const Money total = level.bank + level.startingMoney;
    return s.bank + s.currentRound == total && s.fee == level.fee && s.bankFloor == level.bankFloor &&
           inRange(s.currentRound, 0, total) && inRange(s.previousRound, 0, total) &&
           inRange(s.roundNo, 0, 1'000'000'000) && s.houseTurn == (s.roundNo % 2 == 1);
}

bool ratesFit(const GameState& s) {
    // Halving the mood and adding at most 9 (or taking at most 15) each time keeps it within these.
    if (s.baseRates != kBaseRates || !inRange(s.mood, -29, 17)) return false;
    for (std::size_t c = 0; c < kCategories; ++c) {
        for (std::size_t k = 0; k < kKinds; ++k) {
            if (!inRange(s.rates[c][k], 1, 3 * Money{s.baseRates[c][k]})) return false;
        }
    }
    return true;
}

// The record of the player's last round divides the house's sums: it is either empty, before the
// first round of the session is settled, or holds stakes of at least 1 and the money before them.
// A new game keeps it, so it may come from a game at any level.
bool savedRoundFits(const GameState& s) {
    Money total = 0;
    for (const LevelRow& level : kLevelTable) total = std::max(total, level.bank + level.startingMoney);
    if (s.saved == SavedRound{}) return s.roundNo == 0;
    return inRange(s.saved.previous, 1, total) && inRange(s.saved.gain, -total, total) &&
           std::all_of(s.saved.amount.begin(), s.saved.amount.end(),
                       [total](Money a) { return inRange(a, 1, total); });
}

// A field's value as its text reads, as the field reads it.
SpinField::Value valueOf(const FieldText& field, SpinField::Value lower) {
    std::int32_t v = 0;
    return readWholeNumber(field.text, v) ? SpinField::Value{v} : lower;
}

// The bets as the controls would read them; after a throw they read what was staked.
RoundBets shownBets(const Saved& saved) {
    RoundBets bets;
    const auto& f = saved.fields;
    for (std::size_t c = 0; c < kCategories; ++c) {
        bets.kind[c] = saved.selected[c];
        bets.amount[c] = valueOf(f[c], 1);
    }
    if (bets.kind[0] == 9) bets.expectedTotal = valueOf(f[3], 2);
    if (bets.kind[1] == 9) bets.expectedDie = valueOf(f[4], 1);
    if (bets.kind[2] == 9) {
        bets.expectedA = valueOf(f[5], 1);
        bets.expectedB = valueOf(f[6], 1);
    }
    return bets;
}

// The stakes of a thrown round: what the controls read, a kind each, at least 1 each and no more
// than the money together.
bool stakesFit(const Saved& saved) {
    const RoundBets& b = saved.bets;
    if (saved.staked != saved.state.thrown()) return false;
    if (!saved.staked) return b == RoundBets{};
    if (b != shownBets(saved)) return false;
    Money sum = 0;
    for (std::size_t c = 0; c < kCategories; ++c) {
        if (!inRange(b.kind[c], 0, kKinds - 1) || !inRange(b.amount[c], 1, saved.state.currentRound)) return false;
        sum += b.amount[c];
    }
    return sum <= saved.state.currentRound && inRange(b.expectedTotal, 2, 12) && inRange(b.expectedDie, 1, 6) &&
           inRange(b.expectedA, 1, 6) && inRange(b.expectedB, 1, 6);
}

// Entering an amount bounds it by the money less the other two as they read, and an amount being
// typed may read as low as the least 32-bit number.
bool fieldsFit(const Saved& saved) {
    const BetEntry fresh;
    const Money total = kLevelTable[saved.state.level].bank + kLevelTable[saved.state.level].startingMoney;
    const Money highestBound = total + 2 * (Money{1} << 31);
    for (std::size_t i = 0; i < saved.fields.size(); ++i) {
        const FieldText& f = saved.fields[i];
        const bool amount = i < kCategories;
        const bool upperFits = amount ? inRange(f.upper, 1, highestBound)
                                      : f.upper == (fresh.*kSpinFields[i].second).upper();
        // The amounts are open exactly while the bets are.
        const bool openFits = !amount || f.enabled == (saved.state.phase == Phase::Betting);
        const bool selectionFits = f.anchor <= f.text.size() && f.caret <= f.text.size();
        if (!upperFits || !openFits || !SpinField::acceptsText(f.text) || !selectionFits) return false;
    }
    return std::all_of(saved.selected.begin(), saved.selected.end(), [](int k) { return inRange(k, 0, kKinds - 1); });
}

// An expected value is shown, with its caption, only for kind 9 of its list, and open only while
// the bets are open (a new game hides it and leaves it open); the amounts are always shown.
bool flagsFit(const Saved& saved) {
    const auto& f = saved.fields;
    const std::array<std::size_t, 4> categoryOf{0, 1, 2, 2};  // of Value1, Value2, Value3a, Value3b
    for (std::size_t v = 0; v < categoryOf.size(); ++v) {
        const FieldText& field = f[kCategories + v];
        const bool kind9 = saved.selected[categoryOf[v]] == 9;
        if (field.visible != kind9 || (field.enabled && saved.state.phase != Phase::Betting)) return false;
    }
    for (std::size_t c = 0; c < kCategories; ++c) {
        const bool shown = saved.labels[2 * c], enabled = saved.labels[2 * c + 1];
        if (!f[c].visible || shown != (saved.selected[c] == 9) || (shown && !enabled)) return false;
    }
    return true;
}

// Whether the control could hold the focus: an open list, field or button.
bool focusableIn(const Saved& saved, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= kControls.size()) return false;
    const Control& control = kControls[static_cast<std::size_t>(id)];
    if (control.kind == ControlKind::List) return saved.state.phase == Phase::Betting;
    if (control.kind == ControlKind::Button) return roundView(saved.state).buttonEnabled;
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
        if (kSpinFields[i].first == control.name) return saved.fields[i].enabled && saved.fields[i].visible;
    }
    return false;
}

// The focus is on a control that can hold it, or on none; a field entered by the keyboard has it.
bool focusFits(const Saved& saved) {
    for (std::size_t i = 0; i < saved.fields.size(); ++i) {
        if (saved.fields[i].byKeyboard && saved.focus != controlId(kSpinFields[i].first)) return false;
    }
    return saved.focus == kNoControl || focusableIn(saved, saved.focus);
}

bool fits(const Saved& saved) {
    const GameState& s = saved.state;
    return std::all_of(s.faces.begin(), s.faces.end(), [](int f) { return inRange(f, 1, 6); }) && phaseFits(s) &&
           moneyFits(s) && ratesFit(s) && savedRoundFits(s) && stakesFit(saved) && fieldsFit(saved) && flagsFit(saved) &&
           focusFits(saved);
}

}  // namespace

std::string saveGame(const Tsheet& sheet) { return saveGame(sheet.state_); }

std::string saveGame(const GameState& s) {
    Writer w;
    w.line(kHeader);
    writeState(w, s);
    const RoundBets b = s.staked.value_or(RoundBets{});
    w.line("staked") << int{s.staked.has_value()};
    w.all(b.kind).all(b.amount) << b.expectedTotal << b.expectedDie << b.expectedA << b.expectedB;
    w.line("lists").all(s.entry.picked);
    for (const auto& [name, member] : kSpinFields) {
        const SpinField& f = s.entry.*member;
        w.line(name) << f.upper() << int{f.enabled} << int{f.visible} << f.anchor() << f.caret()
                     << int{f.enteredByKeyboard()};
        w.rest(f.text());
    }
    w.line("labels");
    const SpinField* values[] = {&s.entry.Value1, &s.entry.Value2, &s.entry.Value3a};
    for (std::size_t c = 0; c < kCategories; ++c) w << int{values[c]->visible} << int{s.entry.captionEnabled[c]};
    w.line("focus") << s.focus;
    return w.text();
}

bool loadGame(Tsheet& sheet, std::string_view text) {
    Reader r(text);
    Saved saved;
    const bool first = text.substr(0, kFirstHeader.size() + 1) == std::string(kFirstHeader) + '\n';
    r.line(first ? kFirstHeader : kHeader).end();
    readState(r, saved);
    saved.state.phase = static_cast<Phase>(std::clamp(saved.phase, 0, static_cast<int>(Phase::Settled)));
    RoundBets& b = saved.bets;
    r.line("staked") >> saved.staked;
    r.all(b.kind).all(b.amount) >> b.expectedTotal >> b.expectedDie >> b.expectedA >> b.expectedB;
    r.end();
    r.line("lists").all(saved.selected).end();
    for (std::size_t i = 0; i < saved.fields.size(); ++i) {
        FieldText& f = saved.fields[i];
        r.line(kSpinFields[i].first) >> f.upper >> f.enabled >> f.visible;
        if (!first) r >> f.anchor >> f.caret >> f.byKeyboard;
        r.rest(f.text);
        if (first) f.anchor = f.caret = f.text.size();
    }
    r.line("labels");
    for (bool& flag : saved.labels) r >> flag;
    r.end();
    if (!first) {
        r.line("focus") >> saved.focus;
        r.end();
    }
    if (!r.atEnd() || saved.phase != static_cast<int>(saved.state.phase) || !fits(saved)) return false;

    GameState& s = sheet.state_;
    s = saved.state;
    s.staked.reset();
    if (saved.staked) s.staked = saved.bets;
    s.entry = BetEntry{};
    s.entry.picked = saved.selected;
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
        SpinField& f = s.entry.*kSpinFields[i].second;
        const FieldText& kept = saved.fields[i];
        f.enabled = true;
        f.edit(kept.text, kept.anchor, kept.caret);
        f.setUpperBound(kept.upper);
        f.enabled = kept.enabled;
        f.visible = kept.visible;
    }
    for (std::size_t c = 0; c < kCategories; ++c) s.entry.captionEnabled[c] = saved.labels[2 * c + 1];
    s.markedLevel = s.level;
    sheet.ReportStatus();
    sheet.platform_.SetTooltipsEnabled(sheet.state_.roundNo < 5);
    sheet.syncBetWindow();
    // The focus is back where it was, without entering the field again, which would bound it anew.
    s.focus = saved.focus;
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
        if (controlId(kSpinFields[i].first) != s.focus) continue;
        SpinField& f = s.entry.*kSpinFields[i].second;
        f.focusIn(saved.fields[i].byKeyboard);
        f.select(saved.fields[i].anchor, saved.fields[i].caret);
    }
    return true;
}

}  // namespace pilvo
