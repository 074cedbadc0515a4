// Windows tells a key twice: its virtual key as it goes down, then the character the keyboard's
// layout makes of it. Named keys and Alt or Ctrl combinations are read from the first, what a key
// types from the second, as the puzzle collection's Windows front end does.
#include "key_input.h"

#include <array>
#include <string>
#include <utility>

#include "wide.h"

namespace win {
namespace {

constexpr std::array<std::pair<WPARAM, const char*>, 15> kNamed{{
    {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_SPACE, "Space"}, {VK_ESCAPE, "Escape"}, {VK_UP, "Up"},
    {VK_DOWN, "Down"}, {VK_LEFT, "Left"}, {VK_RIGHT, "Right"}, {VK_HOME, "Home"}, {VK_END, "End"},
    {VK_PRIOR, "PageUp"}, {VK_NEXT, "PageDown"}, {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"},
    {VK_INSERT, "Insert"},
}};

std::string nameOf(WPARAM vk) {
    for (const auto& [code, name] : kNamed) {
        if (code == vk) return name;
    }
    if (vk >= VK_F1 && vk <= VK_F12) return "F" + std::to_string(vk - VK_F1 + 1);
    return {};
}

// The letter or digit printed on the key, from its virtual key, whatever the layout types.
char letterOf(WPARAM vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>('a' + (vk - 'A'));
    if (vk >= '0' && vk <= '9') return static_cast<char>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + (vk - VK_NUMPAD0));
    return 0;
}

bool held(int vk) { return GetKeyState(vk) < 0; }

pilvo::Key withModifiers(const MSG& msg) {
    pilvo::Key key;
    key.shift = held(VK_SHIFT);
    key.ctrl = held(VK_CONTROL);
    // Bit 29 is Windows' own word that Alt was down, also in a message posted rather than typed.
    key.alt = (msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSCHAR) && (msg.lParam & (1 << 29)) != 0;
    key.meta = held(VK_LWIN) || held(VK_RWIN);
    key.repeat = (msg.lParam & (1 << 30)) != 0;
    return key;
}

std::optional<pilvo::Key> keyDown(const MSG& msg) {
    pilvo::Key key = withModifiers(msg);
    key.name = nameOf(msg.wParam);
    key.letter = letterOf(msg.wParam);
    if (key.name.empty() && key.letter != 0 && (key.alt || key.ctrl)) key.name = std::string(1, key.letter);
    if (key.name.empty()) return std::nullopt;
    return key;
}

// A character typed; one a named key types (Space, Tab, Enter, Backspace, Escape) is not asked
// twice, nor a control character Ctrl makes.
std::optional<pilvo::Key> typed(const MSG& msg) {
    const auto ch = static_cast<wchar_t>(msg.wParam);
    if (ch <= L' ' || ch == 0x7F || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    pilvo::Key key = withModifiers(msg);
    key.name = narrow(std::wstring(1, ch));
    const UINT scan = (static_cast<UINT>(msg.lParam) >> 16) & 0xFF;
    key.letter = letterOf(MapVirtualKeyW(scan, MAPVK_VSC_TO_VK));
    return key;
}

}  // namespace

std::optional<pilvo::Key> keyOf(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return keyDown(msg);
    case WM_CHAR: return typed(msg);
    default: return std::nullopt;
    }
}

}  // namespace win
