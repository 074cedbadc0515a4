/*
 * Reads a list of HTML pages and turns each into a topic with a title, keywords and plain text,
 * from which it builds a sorted index and answers word searches. Loading comes first: it takes
 * each page in the wanted language where there is one, cuts out the title and keywords, and strips
 * the tags. The index and the search then work on the loaded topics alone. Both refer to a topic
 * by its position in that list, so their results hold only until the next load.
 */
#include "help_topics.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "wide.h"

namespace win {
namespace {

// ok tells a file that cannot be opened from an empty one, as both give an empty text.
std::wstring readText(const std::filesystem::path& path, bool& ok) {
    std::ifstream file(path, std::ios::binary);
    ok = static_cast<bool>(file);
    return ok ? wide(std::string(std::istreambuf_iterator<char>(file), {})) : std::wstring();
}

// Lowers in place, character for character, so a position found in the lowered text is valid in
// the original. between and plainTextOf depend on that.
std::wstring lowered(std::wstring text) {
    if (!text.empty()) CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::wstring trimmed(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// The text between the first open and the close after it, case aside.
std::wstring between(const std::wstring& html, const std::wstring& open, const std::wstring& close) {
    // open and close must be given in lower case, as they are sought in the lowered copy. The
    // result is cut from the original, so <TITLE>Rolls &amp; Sums</TITLE> gives Rolls & Sums.
    const std::wstring lower = lowered(html);
    const std::size_t start = lower.find(open);
    if (start == std::wstring::npos) return {};
    const std::size_t from = start + open.size();
    const std::size_t end = lower.find(close, from);
    return end == std::wstring::npos ? std::wstring() : plainTextOf(html.substr(from, end - from));
}

std::wstring entity(const std::wstring& name) {
    static const std::map<std::wstring, std::wstring> named{
        {L"amp", L"&"}, {L"lt", L"<"}, {L"gt", L">"}, {L"quot", L"\""}, {L"apos", L"'"},
        {L"nbsp", L"\u00a0"}, {L"minus", L"\u2212"}, {L"mdash", L"\u2014"}, {L"ndash", L"\u2013"},
    };
    if (name.size() > 1 && name[0] == L'#') {
        const bool hex = name[1] == L'x' || name[1] == L'X';
        const unsigned long code = std::wcstoul(name.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10);
        // Both #65 and #x41 give A. Zero, and codes that do not fit one 16-bit character, give
        // nothing.
        return code > 0 && code < 0x10000 ? std::wstring(1, static_cast<wchar_t>(code)) : std::wstring();
    }
    const auto found = named.find(name);
    // An unknown name goes back as it was written, with its ampersand and semicolon.
    return found == named.end() ? L"&" + name + L";" : found->second;
}

// What a tag puts into the plain text: a paragraph's or a heading's break, a list item's mark, a
// table cell's tab.
std::wstring breakFor(const std::wstring& tag) {
    std::wstring name = lowered(tag);
    const bool closing = !name.empty() && name[0] == L'/';
    // The leading slash must go before the name is cut at its first blank or slash, or a closing
    // tag would be left with no name. The cut turns p class="x" into p and br/ into br.
    if (closing) name.erase(0, 1);
    name = name.substr(0, name.find_first_of(L" \t\r\n/"));
    if (name == L"p" || name == L"h1" || name == L"h2" || name == L"h3" || name == L"ul" || name == L"table")
        return L"\n\n";
    if (name == L"br" || name == L"tr") return L"\n";
    if (name == L"li") return closing ? L"\n" : L"\n\u2022 ";
    if ((name == L"td" || name == L"th") && !closing) return L"\t";
    return {};
}

// Blanks run together as one; lines lose their blanks at either end, a row's first cell its tab,
// and no more than one empty line stays between two.
std::wstring tidied(const std::wstring& raw) {
    std::wstring out;
    int breaks = 0;
    bool blank = false;
    for (const wchar_t ch : raw) {
        if (ch == L'\n' || ch == L' ') {
            // Breaks are only counted here and written before the next character that stays, so
            // those at the end vanish. An a and a b with three breaks between them come out with
            // one empty line between.
            breaks += ch == L'\n';
            blank = true;
            continue;
        }
        const bool lineStart = out.empty() || breaks > 0;
        if (!out.empty() && breaks > 0) out += breaks > 1 ? L"\r\n\r\n" : L"\r\n";
        else if (blank && !lineStart && ch != L'\t' && out.back() != L'\t') out += L' ';
        breaks = 0;
        blank = false;
        if (ch == L'\t' && lineStart) continue;
        out += ch;
    }
    return out;
}

}  // namespace

std::wstring plainTextOf(const std::wstring& html) {
    std::wstring raw;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const wchar_t ch = html[i];
        if (ch == L'<') {
            const std::size_t end = html.find(L'>', i);
            if (end == std::wstring::npos) break;
            const std::wstring tag = html.substr(i + 1, end - i - 1);
            if (lowered(tag.substr(0, 4)) == L"head") {
                const std::size_t close = lowered(html).find(L"</head>", end);
                // Lands on the closing bracket of </head>, six characters on, and the loop steps
                // past it. Without a closing tag the rest of the page is skipped.
                i = close == std::wstring::npos ? html.size() : close + 6;
                continue;
            }
            raw += breakFor(tag);
            i = end;
        } else if (ch == L'&') {
            const std::size_t end = html.find(L';', i);
            // A bare ampersand stays as text when no semicolon follows within ten characters. In
            // "Fish & chips; more" one does, but entity does not know the name and puts the same
            // characters back.
            if (end == std::wstring::npos || end - i > 10) {
                raw += ch;
                continue;
            }
            raw += entity(html.substr(i + 1, end - i - 1));
            i = end;
        } else {
            // Line ends and tabs of the source count as blanks, so the page's layout comes from
            // its tags.
            raw += ch == L'\t' || ch == L'\n' || ch == L'\r' ? L' ' : ch;
        }
    }
    return trimmed(tidied(raw));
}

bool HelpTopics::load(const std::wstring& contentsFile, const std::string& language) {
    bool ok = false;
    const std::wstring list = readText(contentsFile, ok);
    // Returns before the topics are cleared, so a failed load keeps the earlier ones.
    if (!ok) return false;
    const std::filesystem::path folder = std::filesystem::path(contentsFile).parent_path();
    topics_.clear();
    std::wistringstream lines(list);
    for (std::wstring line; std::getline(lines, line);) {
        // The file is read as binary, so a line may still end in a carriage return, which the
        // trimming takes off.
        const std::wstring name = trimmed(line);
        if (name.empty() || name[0] == L'#') continue;
        const std::filesystem::path translated = folder / wide(language) / name;
        const bool inLanguage = !language.empty() && std::filesystem::exists(translated);
        const std::wstring html = readText(inLanguage ? translated : folder / name, ok);
        // A page that cannot be read is left out and the load still succeeds.
        if (!ok) continue;
        HelpTopic topic{name, between(html, L"<title>", L"</title>"), {}, plainTextOf(html)};
        if (topic.title.empty()) topic.title = name;
        // Matched as literal text, so a page must write name before content, with one blank
        // between and double quotes.
        const std::wstring keywords = between(html, L"name=\"keywords\" content=\"", L"\"");
        std::wistringstream words(keywords);
        for (std::wstring word; std::getline(words, word, L',');) {
            if (!trimmed(word).empty()) topic.keywords.push_back(trimmed(word));
        }
        topics_.push_back(std::move(topic));
    }
    return true;
}

// One entry a word and topic; a word found in several topics names the topic too.
std::vector<IndexEntry> HelpTopics::index() const {
    std::map<std::wstring, int> uses;
    for (const HelpTopic& topic : topics_) {
        for (const std::wstring& word : topic.keywords) ++uses[lowered(word)];
    }
    std::vector<IndexEntry> entries;
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        for (const std::wstring& word : topics_[i].keywords) {
            // Counted with case aside: "Sum" in one topic and "sum" in another both get their
            // topic's title added.
            const bool shared = uses[lowered(word)] > 1;
            entries.push_back({shared ? word + L" \u2014 " + topics_[i].title : word, static_cast<int>(i)});
        }
    }
    // Stable, so entries that compare equal stay in the topics' order.
    std::stable_sort(entries.begin(), entries.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.text.c_str(), -1, b.text.c_str(), -1) ==
               CSTR_LESS_THAN;
    });
    return entries;
}

std::vector<int> HelpTopics::search(const std::wstring& words) const {
    std::vector<std::wstring> wanted;
    std::wistringstream split(lowered(words));
    for (std::wstring word; split >> word;) wanted.push_back(word);
    std::vector<int> found;
    // Without this a blank search would find every topic, as all_of is true for an empty list.
    if (wanted.empty()) return found;
    for (std::size_t i = 0; i < topics_.size(); ++i) {
        // Every word must occur somewhere in the title or text, also inside a longer word: "die"
        // finds "dies". The line break keeps a match from running from the title into the text.
        const std::wstring text = lowered(topics_[i].title + L"\n" + topics_[i].text);
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&text](const std::wstring& word) { return text.find(word) != std::wstring::npos; }))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

}  // namespace win
