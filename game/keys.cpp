// The key table of the window (keys.h), as one function of the view and the key.
#include "keys.h"

#include "controls.h"
#include "menu_table.h"
#include "window_table.h"

namespace pilvo {
namespace {

bool plain(const Key& k) { return !k.shift && !k.alt && !k.ctrl && !k.meta; }

// The key's letter for an access letter: the physical key's where the front end knows it (a held
// Option key on a Mac types another character), else the character typed.
std::string letterOf(const Key& k) {
    if (k.letter != 0) return std::string(1, k.letter);
    std::string typed = k.name;
    if (typed.size() == 1 && typed[0] >= 'A' && typed[0] <= 'Z') typed[0] = static_cast<char>(typed[0] - 'A' + 'a');
    return typed;
}

// Alt and a letter, with or without Shift.
KeyAction byAccessLetter(const SheetView& view, const Key& k) {
    const std::string letter = letterOf(k);
    for (const Menu& menu : kMenus) {
        if (accessLetter(tr(menu.caption)) == letter) return {KeyDoes::OpenMenu, 0, menu.name};
    }
    if (view.button.enabled && accessLetter(view.button.caption) == letter) return {KeyDoes::ButtonByLetter};
    return {KeyDoes::Pass};
}

KeyAction inList(const Key& k) {
    if (k.alt || k.ctrl || k.meta) return {KeyDoes::Pass};
    if (k.name == "Up") return {KeyDoes::PickPrevious};
    if (k.name == "Down") return {KeyDoes::PickNext};
    if (k.name == "Home" || k.name == "PageUp") return {KeyDoes::PickFirst};
    if (k.name == "End" || k.name == "PageDown") return {KeyDoes::PickLast};
    return {KeyDoes::Pass};
}

// A single character typed, as opposed to a named key.
bool isTyped(const Key& k) {
    if (k.name.empty()) return false;
    const auto lead = static_cast<unsigned char>(k.name[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return k.name.size() == length;
}

KeyAction inField(const Key& k) {
    if (k.alt || k.ctrl || k.meta) return {KeyDoes::Pass};
    if (k.name == "Up") return {KeyDoes::StepUp};
    if (k.name == "Down") return {KeyDoes::StepDown};
    if (k.name == "Space") return {KeyDoes::Refuse};
    if (isTyped(k)) {
        const char32_t ch = k.name.size() == 1 ? static_cast<unsigned char>(k.name[0]) : 0x80;
        return {SpinField::acceptsTyped(ch) ? KeyDoes::Pass : KeyDoes::Refuse};
    }
    return {KeyDoes::Pass};
}

KeyAction onButton(const Key& k) {
    if (!plain(k) || (k.name != "Enter" && k.name != "Space")) return {KeyDoes::Pass};
    return {k.repeat ? KeyDoes::Nothing : KeyDoes::PressButton};
}

ControlKind kindOf(ControlId id) {
    return id == kNoControl ? ControlKind::Label : kControls[static_cast<std::size_t>(id)].kind;
}

}  // namespace

std::string accessLetter(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const auto lead = static_cast<unsigned char>(caption[i + 1]);
        if (lead < 0x80) {
            const char ch = caption[i + 1];
            return std::string(1, ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
        }
        const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        return std::string(caption.substr(i + 1, length));
    }
    return {};
}

KeyAction keyAction(const SheetView& view, const Key& k, bool messageOpen) {
    if (messageOpen) {
        // A key held down since before the message opened, as Enter on the round's button, repeats:
        // the message closes only on a press of its own.
        const bool closes = plain(k) && !k.repeat && (k.name == "Enter" || k.name == "Space" || k.name == "Escape");
        return {closes ? KeyDoes::CloseMessage : KeyDoes::Nothing};
    }
    if (k.name == "Tab" && !k.alt && !k.ctrl && !k.meta) return {k.shift ? KeyDoes::FocusPrevious : KeyDoes::FocusNext};
    if (k.alt && !k.ctrl && !k.meta) return byAccessLetter(view, k);
    const ControlKind focused = kindOf(view.focus);
    if (view.bossKeys && focused != ControlKind::Field && plain(k) && k.name.size() == 1 && k.name[0] >= '1' &&
        k.name[0] <= '3')
        return {KeyDoes::ChooseBoss, k.name[0] - '0'};
    if (focused == ControlKind::Button) return onButton(k);
    if (k.name == "Enter" && plain(k)) return {KeyDoes::Nothing};
    if (focused == ControlKind::List) return inList(k);
    if (focused == ControlKind::Field) return inField(k);
    return {KeyDoes::Pass};
}

}  // namespace pilvo
