// The help window: the help's contents, its index and its search on three tabs beside the topic
// shown, as plain text a screen reader reads line by line.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "help_topics.h"

namespace win {

class HelpWindow {
public:
    HelpWindow(std::wstring contentsFile, std::string language);
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;
    ~HelpWindow();

    // Shows the window in front, made and filled the first time; false, with nothing shown, when
    // the help's contents cannot be read.
    bool present(HWND owner);
    // The dialog keys of the window (Tab between its controls, Escape): true when it took them.
    bool dialogMessage(MSG& msg);
    const std::wstring& contentsFile() const { return contentsFile_; }

    // The identifiers of its controls, which its test finds them by.
    enum Control : int { kTabs = 1, kContents, kIndexPrompt, kIndexEdit, kIndex, kSearchPrompt, kSearchEdit,
                         kResults, kPage };

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool build(HWND owner);
    void layout();
    void showTab(int tab);
    void fillIndex();
    void jumpInIndex();
    void search();
    void showTopic(int topic);
    void showSelected(HWND list);
    HWND control(Control id) const { return GetDlgItem(window_, id); }

    std::wstring contentsFile_;
    std::string language_;
    HelpTopics topics_;
    std::vector<IndexEntry> index_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    int shown_ = -1;
};

}  // namespace win
