// The game window: the controls of the game's table (window_table.h) as Windows' standard
// controls, each step of the game's door drawn into them, and the player's clicks, picks, typing,
// keys and menu commands handed to the door as moves. Where the focus is, what a key does, how a
// text fits and what a screen reader is told all come from the door; this only puts them on the
// screen.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "accessibility.h"
#include "game_door.h"
#include "window_fonts.h"

namespace win {

class GameWindow {
public:
    // showHelp opens the help window.
    GameWindow(pilvo::GameDoor& door, std::function<void()> showHelp);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // Makes the window, shows the game's first step in it, and shows it.
    bool open(HINSTANCE instance, int show);
    HWND handle() const { return window_; }
    // Every message the loop takes for this thread, before it is translated and dispatched: a key
    // goes to the game first, which may use it up (true); a click on a control gives it the focus.
    bool beforeDispatch(const MSG& msg);
    // After a message is dispatched: the caret or selection the player moved in a field.
    void afterDispatch(const MSG& msg);

    // The identifiers of the controls' windows: a control's place in kControls, and a field's
    // up-down buttons, from these on.
    static constexpr int kControlBase = 1000;
    static constexpr int kSpinButtonBase = 2000;
    static constexpr int kMenuBase = 3000;

private:
    // What a die shows, which its window reads as it paints.
    struct DieShown {
        int face = 1;
        pilvo::Rgb colour = pilvo::kGreen;
    };

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK dieProc(HWND die, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void build();
    void buildMenu();
    void buildTooltips();
    void layout();
    void placeWindow(bool centre);
    int scaled(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }

    void play(const pilvo::PlayerInput& move);
    void present(const pilvo::Outcome& outcome);
    void showMessage();
    void openMenu(std::string_view name);
    void command(int id, int notification, HWND from);
    bool notify(const NMHDR& header);

    void draw(const pilvo::Step& step);
    void drawFocus(const pilvo::SheetView& view);
    void drawLabels(const pilvo::SheetView& view, bool refit);
    void drawDice(const pilvo::SheetView& view);
    void drawLists(const pilvo::SheetView& view);
    void drawFields(const pilvo::SheetView& view, bool textOnly);
    void drawButton(const pilvo::SheetView& view);
    void drawStatus(const pilvo::SheetView& view);
    void drawMenu(const pilvo::SheetView& view);
    void announce(const std::string& news, bool withMessage);
    void paintDie(HWND die);
    void drawListItem(const DRAWITEMSTRUCT& item);
    void measureListItem(MEASUREITEMSTRUCT& item) const;

    // The control a window of ours stands for (a field's edit box for its field), or -1.
    int controlAt(HWND control) const;
    HWND focusTarget(int id) const;
    HWND controlWindow(int id) const { return controls_[static_cast<std::size_t>(id)]; }
    std::string nameOf(int id) const;

    pilvo::GameDoor& door_;
    std::function<void()> showHelp_;
    HWND window_ = nullptr;
    HWND tooltips_ = nullptr;
    HMENU menu_ = nullptr;
    UINT dpi_ = 96;
    WindowFonts fonts_;
    Accessibility accessibility_;
    std::array<HWND, 26> controls_{};
    std::array<HWND, 7> spinButtons_{};
    std::array<DieShown, 3> dice_{};
    std::array<std::string, 11> labelCaptions_{};
    std::array<std::string, 3> closedTexts_{};
    bool drawing_ = false;
    bool tooltipsOn_ = true;
    std::string pendingMessage_;
    std::string heldNews_;
    HBRUSH clientBrush_ = nullptr;
};

}  // namespace win
