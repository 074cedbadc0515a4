// The labels' texts laid out once. The window measures each new caption to fit the labels, and a
// label paints the layout its text was measured with, so that a new text (the money's, every
// round) is shaped once rather than once for its size and again for its paint.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <string_view>

#include "text_fit.h"

// The widths of texts in one font as a plain-text label sizes them (its layout's box, a pixel
// wider than the advance in some fonts), each text laid out once as the label draws it.
class LabelLayouts : public pilvo::TextMeasure {
public:
    explicit LabelLayouts(const QFont& font) : font_(font), metrics_(font) {}
    double width(std::string_view text) const override;
    // The layout of a text measured lately, or none. A text that Qt would draw otherwise than on
    // one left-to-right line as it is (a break, a tab, a mnemonic) is measured but not laid out.
    const QTextLayout* find(const QString& text) const;
    const QFont& font() const { return font_; }

private:
    QFont font_;
    QFontMetrics metrics_;
    // Each text measured lately, with its layout when it has one.
    struct Measured {
        int width = 0;
        std::shared_ptr<const QTextLayout> layout;
    };
    mutable QHash<QString, Measured> measured_;
};

// A plain-text label that paints its text from the layout it was measured with, to the pixels
// QLabel draws; any text, font, frame or setting those layouts are not made for is QLabel's to
// paint.
class LaidOutLabel : public QLabel {
    Q_OBJECT
public:
    LaidOutLabel(const LabelLayouts& layouts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QTextLayout* layout() const;

    const LabelLayouts& layouts_;
};
