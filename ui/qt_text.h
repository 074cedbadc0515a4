// The game's texts measured as Qt draws them on a line, in whole pixels, for the game's fitting of
// them. (The labels measure theirs as a label sizes it: laid_out_label.h.)
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <string_view>

#include "text_fit.h"

class QtMeasure : public pilvo::TextMeasure {
public:
    explicit QtMeasure(const QFont& font) : metrics_(font) {}
    // Each text is measured once.
    double width(std::string_view text) const override {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (const auto known = widths_.constFind(shown); known != widths_.constEnd()) return *known;
        const int width = metrics_.horizontalAdvance(shown);
        if (widths_.size() >= 256) widths_.clear();
        widths_.insert(shown, width);
        return width;
    }

private:
    QFontMetrics metrics_;
    mutable QHash<QString, int> widths_;
};
