// The game's labels measure their texts as QLabel sizes them and paint them from the layouts made
// then: the widths must be QLabel's, and a painted label QLabel's own pixels, whatever its text,
// its room (roomier than the text, or too small for it), whether it is enabled and whether the
// style etches a disabled text.
#include <QApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QtTest>

#include "game_style.h"
#include "laid_out_label.h"
#include "window_layout.h"

class LaidOutLabelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void measuredAsQLabelSizesThem_data();
    void measuredAsQLabelSizesThem();
    void paintedAsQLabelPaintsThem_data() { measuredAsQLabelSizesThem_data(); }
    void paintedAsQLabelPaintsThem();
    void aTextNeverMeasuredIsQLabels();
};

void LaidOutLabelTest::initTestCase() { QApplication::setStyle(new GameStyle); }

// Whether a text is one the labels lay out, or one measured and painted as QLabel does.
void LaidOutLabelTest::measuredAsQLabelSizesThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("money") << QStringLiteral("Bank: $1000500") << true;
    QTest::newRow("negative money") << QStringLiteral("Current Round: $-1979") << true;
    QTest::newRow("German") << QStringLiteral("Vorherige Runde: 120 € Würfel") << true;
    QTest::newRow("Finnish") << QStringLiteral("Edellinen kierros: äöå ÄÖÅ") << true;
    QTest::newRow("pseudo-language") << QStringLiteral("[Ƥŀȁċē ßēţş ȁńđ Ţĥŗōŵ Đīċē one two]") << true;
    QTest::newRow("another font's glyphs") << QStringLiteral("Bank 𝒜𝔅 ∰ and ♠♣") << true;
    QTest::newRow("blanks at the ends") << QStringLiteral("  Round: 3   ") << true;
    QTest::newRow("kerned pairs") << QStringLiteral("AVAWAY To Ty LT fi ffl") << true;
    QTest::newRow("a break") << QStringLiteral("Previous\nRound: $20") << false;
    QTest::newRow("a line separator") << QStringLiteral("Previous\u2028Round: $20") << false;
    QTest::newRow("a tab") << QStringLiteral("Round:\t4") << false;
    QTest::newRow("a mnemonic") << QStringLiteral("&Bank: $5") << false;
    QTest::newRow("right to left") << QStringLiteral("Bank: שלום 5") << false;
}

// As the window measures a label's text to fit it: the width its label asks for.
void LaidOutLabelTest::measuredAsQLabelSizesThem() {
    QFETCH(QString, text);
    QFETCH(bool, laidOut);
    const LabelLayouts layouts(window_layout::labelFont());
    const double width = layouts.width(text.toStdString());
    QLabel label(text);
    label.setTextFormat(Qt::PlainText);
    label.setFont(window_layout::labelFont());
    QCOMPARE(width, label.sizeHint().width());
    QCOMPARE(layouts.find(text) != nullptr, laidOut);
}

namespace {

// The game's style, but for the etching of disabled text.
class Unetched : public QProxyStyle {
public:
    Unetched() : QProxyStyle(new GameStyle) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override {
        return hint == SH_EtchDisabledText ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// A label of each class on the game's green, at an odd place, grabbed as the window shows it. Its
// text has a colour of its own in each of the palette's groups (the window is never active).
template <typename Label, typename... Made>
QImage painted(const QString& text, QSize size, bool enabled, QStyle* style, Made&... made) {
    QWidget window;
    window.setFont(window_layout::windowFont());
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    green.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 0));
    green.setColor(QPalette::Inactive, QPalette::WindowText, QColor(40, 0, 60));
    green.setColor(QPalette::Disabled, QPalette::WindowText, QColor(GameStyle::kDisabledText));
    window.setPalette(green);
    window.setAutoFillBackground(true);
    window.resize(size + QSize(20, 20));
    auto* label = new Label(made..., &window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(window_layout::labelFont());
    label->setText(text);
    label->setGeometry(QRect(QPoint(7, 9), size));
    label->setEnabled(enabled);
    if (style) label->setStyle(style);
    return window.grab().toImage();
}

}  // namespace

void LaidOutLabelTest::paintedAsQLabelPaintsThem() {
    QFETCH(QString, text);
    const LabelLayouts layouts(window_layout::labelFont());
    const int width = static_cast<int>(layouts.width(text.toStdString()));
    const int line = QFontMetrics(window_layout::labelFont()).height();
    const QSize rooms[] = {{width, line}, {width + 13, line + 7}, {width + 2, line + 8},
                           {width / 2, line}, {width, line - 5}, {width + 1, 2 * line + 1}};
    Unetched unetched;
    for (const QSize room : rooms) {
        for (QStyle* style : {static_cast<QStyle*>(nullptr), static_cast<QStyle*>(&unetched)}) {
            for (const bool enabled : {true, false}) {
                const QImage ours = painted<LaidOutLabel>(text, room, enabled, style, layouts);
                const QImage qts = painted<QLabel>(text, room, enabled, style);
                if (ours != qts) qWarning() << "room" << room << "enabled" << enabled << "etched" << !style;
                QCOMPARE(ours, qts);
            }
        }
    }
}

// A label shown before its text is measured (or after the record of it is given up) paints it.
void LaidOutLabelTest::aTextNeverMeasuredIsQLabels() {
    const LabelLayouts layouts(window_layout::labelFont());
    const QString text = QStringLiteral("Round: 12");
    const QImage ours = painted<LaidOutLabel>(text, QSize(80, 16), true, nullptr, layouts);
    QCOMPARE(ours, painted<QLabel>(text, QSize(80, 16), true, nullptr));
    const QImage blank = painted<QLabel>(QString(), QSize(80, 16), true, nullptr);
    QVERIFY(ours != blank);
}

QTEST_MAIN(LaidOutLabelTest)
#include "laid_out_label_test.moc"
