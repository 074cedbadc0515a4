// The game's texts in the player's language. Every text is written in English in the source and
// looked up, whole, in a compiled catalogue of the language (a gettext .mo file) when it is shown;
// with no catalogue, or a text the catalogue lacks, the English stays. A text's variable parts are
// named placeholders in braces ("It took you {rounds} rounds."), filled in after the lookup, so a
// translation may put them in any order.
#pragma once

#include <charconv>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plural_rule.h"

namespace pilvo {

class Messages {
public:
    // The catalogue in the bytes of a .mo file; none for bytes that are not one.
    static std::optional<Messages> read(std::string_view mo);

    // The translation of a text (its context before it, as gettext joins them), or none.
    const std::string* find(std::string_view key) const;
    unsigned long pluralForm(unsigned long n) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> translations_;  // plural forms joined by NUL
    std::optional<PluralRule> plural_;
};

// The catalogue every text is looked up in from now on; none for English.
void useMessages(std::optional<Messages> messages);

// Marks a text for the catalogue where it is written; it is translated where it is shown.
constexpr const char* N_(const char* text) { return text; }
// The same, for a text that is translated in the given context where it is shown.
constexpr const char* NC_(const char* /*context*/, const char* text) { return text; }
// The text in the player's language. The English text must outlive its use (a literal does).
std::string_view tr(std::string_view text);
// The same, for an English text that means different things in different places.
std::string_view trc(std::string_view context, std::string_view text);
// The form of a text for a count, which fill() usually writes into it.
std::string_view trn(std::string_view singular, std::string_view plural, unsigned long n);

// How many times the catalogue was changed; a text kept from before another change may be in
// another language.
unsigned long catalogueChanges();

using Values = std::initializer_list<std::pair<std::string_view, std::string_view>>;
// The text with each {name} replaced by its value; other braces stay as they are.
std::string fill(std::string_view text, Values values);
// The same, appended to a text, which reuses the room it has.
void appendFilled(std::string& out, std::string_view text, Values values);

// A text of which one placeholder is filled in again and again and the others once: the parts
// before and after it are kept, so that filling it in costs a copy.
class OneValueText {
public:
    // The text with the other values filled in, kept around {name}.
    void set(std::string_view text, std::string_view name, Values others);
    // The text with the value in the placeholder's place, written over out.
    void writeTo(std::string& out, std::string_view value) const;
    // The same over a text this wrote last with another value, of which the part before the value
    // stands: only the value and what follows it are written again.
    void rewriteValue(std::string& out, std::string_view value) const {
        // A value as long as the one before it is written over it, the rest left standing.
        if (placed_ && out.size() == before_.size() + value.size() + after_.size()) {
            std::memcpy(out.data() + before_.size(), value.data(), value.size());
            return;
        }
        out.resize(before_.size());
        if (placed_) out.append(value).append(after_);
    }
    // Whether the value shows: when it does, another value is another text.
    bool placed() const { return placed_; }

private:
    std::string before_, after_;
    bool placed_ = false;  // a translation may leave the placeholder out
};

// A text filled in again and again with values of the same names, as a report's sentence is:
// split at its placeholders once, and again only when it comes as another text (in another
// language). Each place a text is filled in keeps its own, as it gives the names in one order.
class FilledText {
public:
    // The same as appendFilled().
    void appendTo(std::string& out, std::string_view text, Values values);

private:
    void split(std::string_view text, Values values);

    struct Part {
        std::size_t length;  // of the text before the value
        std::size_t value;   // the value's place among the names; past them for none
    };
    std::string text_;    // the text split
    std::string pieces_;  // the text without its placeholders
    std::vector<Part> parts_;
    std::size_t names_ = 0;
};

// A whole number in decimal digits, after a prefix such as "$", held without the heap for a
// value of fill().
class Decimal {
public:
    // Inline, as a report and a view write some twenty a round.
    explicit Decimal(long long n, std::string_view prefix = {})
        : size_(prefix.copy(text_, kPrefixRoom)) {
        size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, n).ptr - text_);
    }
    operator std::string_view() const { return {text_, size_}; }  // NOLINT(google-explicit-constructor)

private:
    static constexpr std::size_t kPrefixRoom = 4;  // before the 20 characters of the longest number
    char text_[24]{};
    std::size_t size_;
};

// The catalogues to look for, best first, for a list of languages as the desktop (LANGUAGE's
// "de_DE.UTF-8:fi", LANG's "de_DE.UTF-8@euro") or a browser ("de-DE,fi") gives it: each as
// language_COUNTRY, then the language alone. English and "C" end the list: English needs none.
std::vector<std::string> catalogueNames(std::string_view languages);

// The catalogues a desktop program looks for, as gettext does: the locale of messages is LC_ALL's,
// else LC_MESSAGES's, else LANG's (each when set and not empty); in the C or POSIX locale, or with
// none, the game speaks English; otherwise LANGUAGE's list comes first, then that locale.
std::vector<std::string> desktopCatalogueNames(const char* language, const char* lcAll, const char* lcMessages,
                                               const char* lang);

}  // namespace pilvo
