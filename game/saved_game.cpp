// The game as text: written line by line in a fixed order, read back in the same order, and
// checked against what a game can hold before anything of the sheet changes.
#include "saved_game.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "player_input.h"

namespace pilvo {
namespace {

constexpr std::string_view kHeader = "pilvo-dice-game 1";
// A field holds what the player typed or dropped; no number needs more.
constexpr std::size_t kLongestText = 256;

// What a field's text holds as it is; anything else is written as a code.
bool isPlain(char ch) { return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-'; }
bool isUpperHex(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); }

class Writer {
public:
    Writer& line(std::string_view name) {
        if (!text_.empty()) text_ += '\n';
        text_ += name;
        return *this;
    }
    template <typename T>
    Writer& operator<<(T number) {
        text_ += ' ';
        text_ += std::to_string(number);
        return *this;
    }
    template <typename Row>
    Writer& all(const Row& row) {
        for (auto number : row) *this << number;
        return *this;
    }
    // Text after a colon: a byte other than a digit or a sign as % and two hex digits.
    Writer& rest(std::string_view text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        text_ += ':';
        for (const char ch : text) {
            if (isPlain(ch)) {
                text_ += ch;
            } else {
                const auto byte = static_cast<unsigned char>(ch);
                text_ += {'%', kHex[byte >> 4], kHex[byte & 15]};
            }
        }
        return *this;
    }
    std::string text() const { return text_ + '\n'; }

private:
    std::string text_;
};

// Reads the lines back; any line or number out of place makes the whole text unreadable.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return ok_ && at_ == text_.size(); }

    // Starts the next line, which must bear this name.
    Reader& line(std::string_view name) {
        const std::size_t end = text_.find('\n', at_);
        if (!ok_ || end == std::string_view::npos) return fail();
        line_ = text_.substr(at_, end - at_);
        at_ = end + 1;
        if (line_.substr(0, name.size()) != name) return fail();
        line_.remove_prefix(name.size());
        return *this;
    }
    template <typename T>
    Reader& operator>>(T& number) {
        if (!ok_ || line_.size() < 2 || line_[0] != ' ') return fail();
        line_.remove_prefix(1);
        const auto [end, error] = std::from_chars(line_.data(), line_.data() + line_.size(), number);
        // Each number is written one way only: no leading zeros, no "-0".
        const auto length = static_cast<std::size_t>(end - line_.data());
        if (error != std::errc{} || std::to_string(number).size() != length) return fail();
        line_.remove_prefix(static_cast<std::size_t>(end - line_.data()));
        return *this;
    }
    Reader& operator>>(bool& flag) {
        int number = -1;
        *this >> number;
        if (number != 0 && number != 1) return fail();
        flag = number == 1;
        return *this;
    }
    template <typename Row>
    Reader& all(Row& row) {
        for (auto& number : row) *this >> number;
        return *this;
    }
    // The rest of the line after a colon, as Writer::rest wrote it.
    Reader& rest(std::string& text) {
        if (!ok_ || line_.empty() || line_[0] != ':') return fail();
        text.clear();
        for (std::size_t i = 1; i < line_.size(); ++i) {
            if (isPlain(line_[i])) {
                text += line_[i];
                continue;
            }
            unsigned byte = 0;
            const char* digits = line_.data() + i + 1;
            if (line_[i] != '%' || i + 2 >= line_.size() || !isUpperHex(digits[0]) ||
                !isUpperHex(digits[1]))
                return fail();
            std::from_chars(digits, digits + 2, byte, 16);
            if (isPlain(static_cast<char>(byte))) return fail();  // written as itself
            text += static_cast<char>(byte);
            i += 2;
        }
        line_ = {};
        return *this;
    }
    // Nothing may follow on the line.
    Reader& end() {
        if (!line_.empty()) fail();
        return *this;
    }
    // What was read cannot be.
    Reader& fail() {
        ok_ = false;
        return *this;
    }

private:

    std::string_view text_;
    std::string_view line_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

struct FieldText {
    std::string text;
    SpinField::Value upper = 0;
    bool enabled = false, visible = false;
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
        if (!upperFits || !openFits || f.text.size() > kLongestText) return false;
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

bool fits(const Saved& saved) {
    const GameState& s = saved.state;
    return std::all_of(s.faces.begin(), s.faces.end(), [](int f) { return inRange(f, 1, 6); }) && phaseFits(s) &&
           moneyFits(s) && ratesFit(s) && savedRoundFits(s) && stakesFit(saved) && fieldsFit(saved) && flagsFit(saved);
}

}  // namespace

std::string saveGame(const Tsheet& sheet) {
    Writer w;
    w.line(kHeader);
    const GameState& s = sheet.state_;
    writeState(w, s);
    const RoundBets b = s.staked.value_or(RoundBets{});
    w.line("staked") << int{s.staked.has_value()};
    w.all(b.kind).all(b.amount) << b.expectedTotal << b.expectedDie << b.expectedA << b.expectedB;
    w.line("lists").all(s.entry.picked);
    for (const auto& [name, member] : kSpinFields) {
        const SpinField& f = s.entry.*member;
        w.line(name) << f.upper() << int{f.enabled} << int{f.visible};
        w.rest(f.text());
    }
    w.line("labels");
    const SpinField* values[] = {&s.entry.Value1, &s.entry.Value2, &s.entry.Value3a};
    for (std::size_t c = 0; c < kCategories; ++c) w << int{values[c]->visible} << int{s.entry.captionEnabled[c]};
    return w.text();
}

bool loadGame(Tsheet& sheet, std::string_view text) {
    Reader r(text);
    Saved saved;
    r.line(kHeader).end();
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
        r.rest(f.text);
    }
    r.line("labels");
    for (bool& flag : saved.labels) r >> flag;
    r.end();
    if (!r.atEnd() || saved.phase != static_cast<int>(saved.state.phase) || !fits(saved)) return false;

    GameState& s = sheet.state_;
    s = saved.state;
    s.staked.reset();
    if (saved.staked) s.staked = saved.bets;
    s.entry = BetEntry{};
    s.entry.picked = saved.selected;
    for (std::size_t i = 0; i < kSpinFields.size(); ++i) {
        SpinField& f = s.entry.*kSpinFields[i].second;
        f.enabled = true;
        f.edit(saved.fields[i].text);
        f.setUpperBound(saved.fields[i].upper);
        f.enabled = saved.fields[i].enabled;
        f.visible = saved.fields[i].visible;
    }
    for (std::size_t c = 0; c < kCategories; ++c) s.entry.captionEnabled[c] = saved.labels[2 * c + 1];
    s.markedLevel = s.level;
    sheet.ReportStatus();
    sheet.platform_.SetTooltipsEnabled(sheet.state_.roundNo < 5);
    sheet.syncBetWindow();
    return true;
}

}  // namespace pilvo
