// Starts fontconfig on a thread of its own while the application connects to the display.
#pragma once

#include <thread>

// Reading the description of every installed font is the longest single step before the first
// frame, and it waits for nothing the application sets up: it can run beside it.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { finish(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Waits for fontconfig; call before the first text is laid out, which would start it a second
    // time if it were still starting.
    void finish();

private:
    std::thread thread_;
};
