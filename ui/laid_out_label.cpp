#include "laid_out_label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

namespace {

// Whether Qt draws the text, in a label or a rectangle, as one line of it as it is, laid out left
// to right: no break, tab, mnemonic or length variant, and no character of a right-to-left script
// or of the marks that change the direction (leaving the order of the text's runs to Qt).
bool onOneLineAsItIs(const QString& text) {
    if (text.isEmpty()) return false;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'&' || c == U'\x9c' || c == QChar::LineSeparator) return false;
        switch (QChar::direction(c)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirWS:
        case QChar::DirON: break;
        default: return false;
        }
    }
    return true;
}

// The text laid out as QPainter lays out a text it draws in a rectangle: an engine of the text's
// own direction and left alignment (an alignment in the rectangle moves the line, not the text in
// it), on one line that breaks nowhere, its shaped glyphs kept for drawing.
std::shared_ptr<const QTextLayout> layOut(const QString& text, const QFont& font) {
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// The money's texts change every round: the records start again before they grow for long.
constexpr qsizetype kKeptTexts = 64;

}  // namespace

double LabelLayouts::width(std::string_view text) const {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto known = measured_.constFind(shown); known != measured_.constEnd()) return known->width;
    if (measured_.size() >= kKeptTexts) measured_.clear();
    Measured measured;
    if (onOneLineAsItIs(shown)) {
        measured.layout = layOut(shown, font_);
        // The box of the line from the rectangle's corner, in whole pixels.
        measured.width = qCeil(measured.layout->lineAt(0).naturalTextWidth());
    } else {
        measured.width =
            metrics_.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::TextExpandTabs, shown).width();
    }
    measured_.insert(shown, measured);
    return measured.width;
}

const QTextLayout* LabelLayouts::find(const QString& text) const {
    const auto kept = measured_.constFind(text);
    return kept == measured_.constEnd() ? nullptr : kept->layout.get();
}

LaidOutLabel::LaidOutLabel(const LabelLayouts& layouts, QWidget* parent) : QLabel(parent), layouts_(layouts) {
    setTextFormat(Qt::PlainText);
}

// The layout when the label draws its text as QLabel draws plain text without a text control:
// one line at the left of the label's whole rectangle, centred in its height, in its font.
const QTextLayout* LaidOutLabel::layout() const {
    const bool drawnPlain = textFormat() == Qt::PlainText && !wordWrap() && frameShape() == QFrame::NoFrame &&
                            margin() == 0 && indent() <= 0 && alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
                            !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
    if (!drawnPlain || font() != layouts_.font()) return nullptr;
    // A style may etch or dither a disabled text.
    const QStyle* look = style();
    if (!isEnabled() && (look->styleHint(QStyle::SH_EtchDisabledText) || look->styleHint(QStyle::SH_DitherDisabledText)))
        return nullptr;
    return layouts_.find(text());
}

// In the colour the style gives a label's text, at the left of the label, centred in its height.
// The text's room is the label's whole rectangle, so the painter's own clip cuts a text too long
// for it where QPainter would clip the text to its room.
void LaidOutLabel::paintEvent(QPaintEvent* event) {
    const QTextLayout* laidOut = layout();
    if (!laidOut) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const QTextLine line = laidOut->lineAt(0);
    line.draw(&painter, QPointF(0, (height() - line.height()) / 2));
}
