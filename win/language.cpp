/*
 * Turns the user's Windows display languages into a comma-separated list, has
 * pilvo::catalogueNames make catalogue names of it, and tries their .mo files in that order. The
 * first one that reads becomes the game's messages. If none does, the result is empty and no
 * messages are installed.
 */
#include "language.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "messages.h"
#include "wide.h"

namespace win {
namespace {

// The user's display languages, best first, as "de-DE,en-US".
std::string displayLanguages() {
    ULONG count = 0, size = 0;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 1) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) {
            std::string joined;
            // The names lie end to end, each closed by a NUL, with an empty one last: de-DE and
            // en-US become "de-DE,en-US".
            for (const wchar_t* name = names.c_str(); *name; name += wcslen(name) + 1)
                joined += (joined.empty() ? "" : ",") + narrow(name);
            if (!joined.empty()) return joined;
        }
    }
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0))
        return narrow(name);
    return {};
}

std::string readFile(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : std::string();
}

}  // namespace

std::string useDisplayLanguage(const std::wstring& programFolder) {
    for (const std::string& name : pilvo::catalogueNames(displayLanguages())) {
        const std::string bytes = readFile(programFolder + L"\\locale\\" + wide(name) + L"\\LC_MESSAGES\\pilvo-dice.mo");
        // A file that cannot be opened also reads as empty, so the next name gets its turn.
        if (bytes.empty()) continue;
        if (auto messages = pilvo::Messages::read(bytes)) {
            pilvo::useMessages(std::move(messages));
            return name;
        }
    }
    return {};
}

}  // namespace win
