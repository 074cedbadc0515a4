// The window keeps the classic dialog face at 11 pixels (8 points) for every control, and its bold
// for the labels, as the window table's places were laid out for.
#include "window_fonts.h"

#include "wide.h"

namespace win {
namespace {

constexpr int kFontPixels = 11;

HFONT makeFont(UINT dpi, int weight) {
    return CreateFontW(-MulDiv(kFontPixels, static_cast<int>(dpi), 96), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg 2");
}

}  // namespace

WindowFonts::~WindowFonts() { release(); }

void WindowFonts::release() {
    if (plain_) DeleteObject(plain_);
    if (bold_) DeleteObject(bold_);
    plain_ = bold_ = nullptr;
}

void WindowFonts::make(UINT dpi) {
    release();
    dpi_ = dpi;
    plain_ = makeFont(dpi, FW_NORMAL);
    bold_ = makeFont(dpi, FW_BOLD);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bold_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    lineHeight_ = MulDiv(metrics.tmHeight, 96, static_cast<int>(dpi));
}

GdiMeasure::GdiMeasure(HFONT font, UINT dpi)
    : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, font)), scale_(96.0 / dpi) {}

GdiMeasure::~GdiMeasure() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
}

double GdiMeasure::width(std::string_view text) const {
    const std::wstring wideText = wide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wideText.c_str(), static_cast<int>(wideText.size()), &size);
    return size.cx * scale_;
}

}  // namespace win
