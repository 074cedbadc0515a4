// Labels broken at blanks and placed in their rooms, and a list's entry cut short before its rate.
#include "text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "window_table.h"

namespace pilvo {
namespace {

int whole(double width) { return static_cast<int>(std::ceil(width - 1e-9)); }

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// Lines of whole words, each as long as the room lets it be; a word longer than the room has a
// line of its own.
std::vector<std::string> broken(std::string_view text, double room, const TextMeasure& measure) {
    std::vector<std::string> lines;
    for (std::string_view word : words(text)) {
        if (!lines.empty()) {
            const std::string longer = lines.back() + ' ' + std::string(word);
            if (measure.width(longer) <= room) {
                lines.back() = longer;
                continue;
            }
        }
        lines.emplace_back(word);
    }
    return lines;
}

LabelFit fitLabel(std::string_view name, const std::string& caption, const TextMeasure& measure, int lineHeight) {
    const Control& place = *controlNamed(name);
    const LabelRoom& room = *roomOf(name);
    const int roomWidth = room.rightmost - room.leftmost;
    LabelFit fit{place.left, place.top, whole(measure.width(caption)), lineHeight, caption};
    if (fit.width > roomWidth) {
        const std::vector<std::string> lines = broken(caption, roomWidth, measure);
        fit.text.clear();
        fit.width = 0;
        for (const std::string& line : lines) {
            fit.text += (fit.text.empty() ? "" : "\n") + line;
            fit.width = std::max(fit.width, whole(measure.width(line)));
        }
        fit.height = lineHeight * static_cast<int>(lines.size());
        fit.top = place.top + (place.height - fit.height) / 2;
    }
    fit.left = std::clamp(room.rightmost - fit.width, room.leftmost, place.left);
    return fit;
}

// The code points of a text, each as its bytes.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
        found.push_back(text.substr(i, length));
        i += length;
    }
    return found;
}

}  // namespace

std::array<LabelFit, 11> fitLabels(const std::array<LabelModel, 11>& labels, const TextMeasure& measure, int lineHeight) {
    std::array<LabelFit, 11> fits;
    for (const LabelRoom& room : kLabelRooms) {
        const std::size_t i = labelIndex(room.name);
        fits[i] = fitLabel(room.name, labels[i].caption, measure, lineHeight);
        if (room.above.empty()) continue;
        const LabelFit& above = fits[labelIndex(room.above)];
        fits[i].top = std::max(fits[i].top, above.top + above.height + 1);
    }
    return fits;
}

std::string closedListText(std::string_view entry, double room, double shortRoom, const TextMeasure& measure) {
    if (measure.width(entry) <= room) return std::string(entry);
    const std::size_t rateAt = entry.find_last_of(' ');
    if (rateAt == std::string_view::npos) return std::string(entry);
    std::string rate(entry.substr(rateAt + 1));
    const std::size_t nameEnd = entry.find_last_not_of(' ', rateAt) + 1;
    // The blanks between the name and the rate only line the rates up in the open list: fewer of
    // them, down to one, keep both whole where an engine's wider glyphs leave too little room.
    for (std::size_t blanks = rateAt - nameEnd; blanks >= 1 && nameEnd > 0; --blanks) {
        std::string text = std::string(entry.substr(0, nameEnd)) + std::string(blanks, ' ') + rate;
        if (measure.width(text) <= room) return text;
    }
    const std::vector<std::string_view> name = characters(entry.substr(0, nameEnd));
    for (std::size_t length = name.size(); length > 0; --length) {
        std::string text;
        for (std::size_t c = 0; c < length; ++c) text += name[c];
        text.erase(text.find_last_not_of(' ') + 1);
        text += "\u2026 " + rate;
        if (measure.width(text) <= shortRoom) return text;
    }
    return rate;
}

}  // namespace pilvo
