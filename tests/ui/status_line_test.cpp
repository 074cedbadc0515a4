// The status line is as high as one line of its text, as a plain label of that text asks: in the
// game's languages and in a text with glyphs from other fonts, whatever margin the label has.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "status_line.h"
#include "window_layout.h"

class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    void oneLineOfItsText_data();
    void oneLineOfItsText();
};

void StatusLineTest::oneLineOfItsText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QStringLiteral("Place Bets and Throw Dice");
    QTest::newRow("German") << QStringLiteral("Einsätze setzen und Würfel werfen");
    QTest::newRow("pseudo-language") << QStringLiteral("[Ƥŀȁċē ßēţş ȁńđ Ţĥŗōŵ Đīċē one two]");
    QTest::newRow("another font's glyphs") << QStringLiteral("Place Bets 𝒜𝔅 ∰ and Throw");
}

void StatusLineTest::oneLineOfItsText() {
    QFETCH(QString, text);
    StatusLine line;
    line.setFont(window_layout::windowFont());
    auto* panel = line.findChild<QLabel*>();
    QVERIFY(panel);
    panel->setMargin(2);
    line.setText(text);
    QLabel label(text);
    label.setTextFormat(Qt::PlainText);
    label.setFont(panel->font());
    label.setMargin(2);
    QCOMPARE(panel->sizeHint().height(), label.sizeHint().height());
    QCOMPARE(panel->minimumSizeHint().height(), label.sizeHint().height());
}

QTEST_MAIN(StatusLineTest)
#include "status_line_test.moc"
