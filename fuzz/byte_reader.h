// Reads a fuzz input from the front, one small decision at a time; an exhausted input reads as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pilvo::fuzz {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ == size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    // A whole number 0..n-1; n is at least 1.
    int below(int n) { return byte() % n; }
    std::int64_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8U) | byte();
        return static_cast<std::int32_t>(v);
    }
    // A length byte (up to maxLength) and that many characters.
    std::string text(std::size_t maxLength) {
        std::string s(byte() % (maxLength + 1), '\0');
        for (char& ch : s) ch = static_cast<char>(byte());
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Stops the run with a message that says which rule was broken.
[[noreturn]] void fail(const char* rule);

inline void require(bool holds, const char* rule) {
    if (!holds) fail(rule);
}

}  // namespace pilvo::fuzz
