// The game's texts measured as Qt lays them out, in whole pixels, for the game's fitting of them:
// as a label sizes its text (its layout's box, a pixel wider than the advance in some fonts), or as
// text is drawn on a line.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QString>
#include <string_view>

#include "text_fit.h"

class QtMeasure : public pilvo::TextMeasure {
public:
    enum class As { Line, Label };
    explicit QtMeasure(const QFont& font, As as = As::Line) : metrics_(font), as_(as) {}
    // Each text is laid out once: the labels are fitted again whenever one of them changes.
    double width(std::string_view text) const override {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (const auto known = widths_.constFind(shown); known != widths_.constEnd()) return *known;
        const int width = as_ == As::Line
                              ? metrics_.horizontalAdvance(shown)
                              : metrics_.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::TextExpandTabs, shown).width();
        // The money's texts change every round: the record starts again before it grows for long.
        if (widths_.size() >= 256) widths_.clear();
        widths_.insert(shown, width);
        return width;
    }

private:
    QFontMetrics metrics_;
    As as_;
    mutable QHash<QString, int> widths_;
};
