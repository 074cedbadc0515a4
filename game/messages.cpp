// Reading a .mo file: a header of 32-bit words in the file's byte order, then two tables of
// (length, offset) pairs, one for the English texts and one for their translations.
#include "messages.h"

#include <algorithm>
#include <cstdint>

namespace pilvo {
namespace {

// Looks texts up in one catalogue shared by the whole program and fills values into them.
// useMessages() replaces the catalogue; tr(), trc() and trn() read it and fall back to the English
// they were given. The view they return points into the catalogue or at the caller's text, so one
// from the catalogue must not be kept across a later useMessages().
std::optional<Messages> current;
unsigned long changes = 0;

class Words {
public:
    explicit Words(std::string_view bytes) : bytes_(bytes) {}

    // Must run before any other read, as it settles swapped_ for them all. Bytes de 12 04 95 match
    // at once; 95 04 12 de first read as 0xde120495 and match only once swapped.
    bool readOrder() {
        const auto magic = word(0);
        if (magic == 0x950412de) return true;
        swapped_ = true;
        return word(0) == 0x950412de;
    }
    std::uint32_t word(std::size_t at) const {
        // Past the end a word reads as 0, so a caller that must tell a real 0 from a missing one
        // checks the bounds itself.
        if (at + 4 > bytes_.size()) return 0;
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[at + (swapped_ ? 3 - i : i)]);
            v |= std::uint32_t{byte} << (8 * i);
        }
        return v;
    }
    // The string a table entry points to; none when it lies outside the file.
    std::optional<std::string_view> string(std::size_t entry) const {
        const std::size_t length = word(entry), offset = word(entry + 4);
        // The length is compared with the room left after the offset, since offset + length could
        // wrap where size_t has 32 bits.
        if (entry + 8 > bytes_.size() || offset > bytes_.size() || length > bytes_.size() - offset) return std::nullopt;
        return bytes_.substr(offset, length);
    }

private:
    std::string_view bytes_;
    bool swapped_ = false;
};

// The value of a header line such as "Plural-Forms: nplurals=2; plural=(n != 1);".
std::string_view pluralExpression(std::string_view header) {
    const auto line = header.find("Plural-Forms:");
    if (line == std::string_view::npos) return {};
    // The search stays within this header line. With no newline after it, the count is still huge
    // and substr() stops at the end of the header.
    const std::string_view rest = header.substr(line, header.find('\n', line) - line);
    const auto start = rest.find("plural=");
    if (start == std::string_view::npos) return {};
    const std::string_view expression = rest.substr(start + 7);
    return expression.substr(0, expression.find(';'));
}

}  // namespace

std::optional<Messages> Messages::read(std::string_view mo) {
    Words words(mo);
    if (!words.readOrder()) return std::nullopt;
    const std::size_t count = words.word(8), originals = words.word(12), translations = words.word(16);
    // Each text needs an 8-byte entry in both tables, so a file of 160 bytes can hold at most 10.
    // A larger count is refused before the loop.
    if (count > mo.size() / 16) return std::nullopt;
    Messages messages;
    for (std::size_t i = 0; i < count; ++i) {
        const auto original = words.string(originals + 8 * i);
        const auto translation = words.string(translations + 8 * i);
        if (!original || !translation) return std::nullopt;
        // The entry for the empty text holds the catalogue's header, so it gives the plural rule
        // and is not stored as a translation.
        if (original->empty()) {
            const std::string_view expression = pluralExpression(*translation);
            if (!expression.empty()) messages.plural_ = PluralRule::read(expression);
            continue;
        }
        // A plural text is found by its singular.
        messages.translations_.emplace(original->substr(0, original->find('\0')), *translation);
    }
    return messages;
}

const std::string* Messages::find(std::string_view key) const {
    const auto found = translations_.find(key);
    // An empty translation counts as none, so the English is shown.
    return found == translations_.end() || found->second.empty() ? nullptr : &found->second;
}

// Without a rule from the header, form 0 is for exactly one and form 1 for every other count, zero
// included.
unsigned long Messages::pluralForm(unsigned long n) const { return plural_ ? plural_->formFor(n) : n != 1; }

void useMessages(std::optional<Messages> messages) {
    current = std::move(messages);
    ++changes;
}

unsigned long catalogueChanges() { return changes; }

std::string_view tr(std::string_view text) {
    const std::string* found = current ? current->find(text) : nullptr;
    return found ? std::string_view(*found) : text;
}

std::string_view trc(std::string_view context, std::string_view text) {
    if (!current) return text;
    // One key reused: a text is looked up every time it is shown.
    thread_local std::string key;
    key.assign(context);
    key += '\x04';
    key += text;
    const std::string* found = current->find(key);
    return found ? std::string_view(*found) : text;
}

std::string_view trn(std::string_view singular, std::string_view plural, unsigned long n) {
    const std::string* found = current ? current->find(singular) : nullptr;
    if (!found) return n == 1 ? singular : plural;
    std::string_view forms = *found;
    // Each turn drops one form and its NUL: for form 2 of "a\0b\0c", "a" and then "b" go and "c"
    // is left. When the rule asks for more forms than the translation has, the English is used.
    for (unsigned long form = current->pluralForm(n); form > 0; --form) {
        const auto end = forms.find('\0');
        if (end == std::string_view::npos) return n == 1 ? singular : plural;
        forms.remove_prefix(end + 1);
    }
    return forms.substr(0, forms.find('\0'));
}

std::string fill(std::string_view text, Values values) {
    std::string out;
    out.reserve(text.size());
    appendFilled(out, text, values);
    return out;
}

// Values are copied in without being searched for placeholders themselves. The text must not be a
// view into out, whose buffer may move as it grows.
void appendFilled(std::string& out, std::string_view text, Values values) {
    std::size_t written = 0;  // the text before this is in out
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        for (const auto& [key, value] : values) {
            if (key != name) continue;
            out.append(text.data() + written, open - written).append(value);
            written = close + 1;
            break;
        }
        // For an unknown name, written has not moved, so the braces are copied along with the next
        // stretch of text.
        open = text.find('{', close + 1);
    }
    out.append(text.substr(written));
}

void OneValueText::set(std::string_view text, std::string_view name, Values others) {
    before_.clear();
    appendFilled(before_, text, others);
    std::string placeholder = "{";
    placeholder.append(name).push_back('}');
    const std::size_t at = before_.find(placeholder);
    placed_ = at != std::string::npos;
    // The tail is copied before before_ is cut, as it is read from there.
    after_.assign(placed_ ? std::string_view(before_).substr(at + placeholder.size()) : std::string_view());
    if (placed_) before_.resize(at);
}

void OneValueText::writeTo(std::string& out, std::string_view value) const {
    out.assign(before_);
    if (placed_) out.append(value).append(after_);
}

// "It took you {rounds} rounds." with one value becomes the pieces "It took you  rounds." and the
// parts {12, 0} and {8, 1}; the last part's index equals the number of values, which marks it as
// having none.
void FilledText::split(std::string_view text, Values values) {
    text_.assign(text);
    pieces_.clear();
    parts_.clear();
    names_ = values.size();
    std::size_t written = 0;  // the text before this is in the pieces
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (values.begin()[i].first != name) continue;
            pieces_.append(text.substr(written, open - written));
            parts_.push_back({open - written, i});
            written = close + 1;
            break;
        }
        open = text.find('{', close + 1);
    }
    pieces_.append(text.substr(written));
    parts_.push_back({text.size() - written, values.size()});
}

void FilledText::appendTo(std::string& out, std::string_view text, Values values) {
    // Only the number of values and the text are compared, not the names: the stored indexes hold
    // only while the names come in the same order.
    if (values.size() != names_ || text != text_) split(text, values);
    const char* piece = pieces_.data();
    for (const Part& part : parts_) {
        out.append(piece, part.length);
        piece += part.length;
        if (part.value < values.size()) out.append(values.begin()[part.value].second);
    }
}

// "de_DE.UTF-8:fi" gives de_DE, de, fi; "pt-BR,en,fr" gives pt_BR, pt and stops at English.
std::vector<std::string> catalogueNames(std::string_view languages) {
    std::vector<std::string> names;
    auto add = [&names](std::string name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    };
    while (!languages.empty()) {
        const auto end = languages.find_first_of(":,");
        std::string_view one = languages.substr(0, end);
        // On the last entry end is npos, and end + 1 would wrap to 0, removing nothing and looping
        // forever.
        languages.remove_prefix(end == std::string_view::npos ? languages.size() : end + 1);
        one = one.substr(0, one.find_first_of(".@;"));  // no encoding, variant or browser weight
        std::string name(one);
        std::replace(name.begin(), name.end(), '-', '_');
        const std::string language = name.substr(0, name.find('_'));
        if (language == "en" || language == "C" || language == "POSIX") break;
        add(name);
        add(language);
    }
    return names;
}

std::vector<std::string> desktopCatalogueNames(const char* language, const char* lcAll, const char* lcMessages,
                                               const char* lang) {
    auto set = [](const char* value) { return value != nullptr && *value != '\0'; };
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : "C";
    const std::string_view name(locale);
    // Tested before LANGUAGE is looked at, so in the C locale even LANGUAGE=fi gives no names.
    if (name == "C" || name.starts_with("C.") || name == "POSIX") return {};
    std::vector<std::string> names = set(language) ? catalogueNames(language) : std::vector<std::string>{};
    // With LANGUAGE "fi" and the locale "de_DE.UTF-8" the result is fi, de_DE, de; names already
    // listed are not repeated.
    for (const std::string& n : catalogueNames(locale)) {
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

}  // namespace pilvo
