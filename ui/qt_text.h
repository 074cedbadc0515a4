// The game's texts measured as Qt lays them out, in whole pixels, for the game's fitting of them:
// as a label sizes its text (its layout's box, a pixel wider than the advance in some fonts), or as
// text is drawn on a line.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <string_view>

#include "text_fit.h"

class QtMeasure : public pilvo::TextMeasure {
public:
    enum class As { Line, Label };
    explicit QtMeasure(const QFont& font, As as = As::Line) : metrics_(font), as_(as) {}
    double width(std::string_view text) const override {
        const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        if (as_ == As::Line) return metrics_.horizontalAdvance(shown);
        return metrics_.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::TextExpandTabs, shown).width();
    }

private:
    QFontMetrics metrics_;
    As as_;
};
