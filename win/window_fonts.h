// The window's two fonts at its scale, and the game's text measure (text_fit.h) in one of them:
// widths in the window table's pixels, whatever the scale the text is drawn at.
#pragma once

#include <windows.h>

#include <string_view>

#include "text_fit.h"

namespace win {

class WindowFonts {
public:
    WindowFonts() = default;
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;
    ~WindowFonts();

    // Makes the fonts for the window's dots per inch.
    void make(UINT dpi);
    HFONT plain() const { return plain_; }
    HFONT bold() const { return bold_; }
    // The height of one line of the labels' font, in the table's pixels.
    int labelLineHeight() const { return lineHeight_; }
    UINT dpi() const { return dpi_; }

private:
    void release();

    HFONT plain_ = nullptr;
    HFONT bold_ = nullptr;
    int lineHeight_ = 13;
    UINT dpi_ = 96;
};

// A text's width in a font, drawn at dpi, in pixels at 96 dots per inch.
class GdiMeasure : public pilvo::TextMeasure {
public:
    GdiMeasure(HFONT font, UINT dpi);
    GdiMeasure(const GdiMeasure&) = delete;
    GdiMeasure& operator=(const GdiMeasure&) = delete;
    ~GdiMeasure() override;
    double width(std::string_view text) const override;

private:
    HDC dc_;
    HGDIOBJ old_;
    double scale_;
};

}  // namespace win
