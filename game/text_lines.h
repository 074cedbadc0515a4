// Text as lines of a name and whole numbers, with any other text after a colon: written in a
// fixed order and read back in the same order, each number written one way only, so that a text
// from anywhere is safe to read.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace pilvo::text_lines {

// What a field's text holds as it is; anything else is written as a code.
inline bool isPlain(char ch) { return (ch >= '0' && ch <= '9') || ch == '+' || ch == '-'; }
inline bool isUpperHex(char ch) { return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F'); }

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
    // Whether the next line bears this name.
    bool nextIs(std::string_view name) const {
        return ok_ && text_.substr(at_, name.size()) == name && text_.size() > at_ + name.size() &&
               (text_[at_ + name.size()] == ' ' || text_[at_ + name.size()] == ':' || text_[at_ + name.size()] == '\n');
    }
    // What is left to read, from the next line on.
    std::string_view remaining() const { return ok_ ? text_.substr(at_) : std::string_view(); }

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
    // Whether the line has been read to its end.
    bool atLineEnd() const { return line_.empty(); }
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

}  // namespace pilvo::text_lines
