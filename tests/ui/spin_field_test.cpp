// The amount and value fields: bounds on entry, typing, leaving, stepping by keys and buttons.
#include <QAccessible>
#include <QLineEdit>
#include <QToolButton>
#include <QMimeData>
#include <QtTest>

#include "shown_window.h"
#include "spin_field_widget.h"

using pilvo::testing::ShownWindow;

class SpinFieldTest : public QObject {
    Q_OBJECT
private slots:
    void typedAmountIsBoundOnLeaving_data();
    void typedAmountIsBoundOnLeaving();
    void typing_data();
    void typing();
    void buttonsStepWithoutTakingFocus_data();
    void buttonsStepWithoutTakingFocus();
    void buttonStepsAtOnceAndRepeats_data();
    void buttonStepsAtOnceAndRepeats();
    void arrowKeysStep_data();
    void arrowKeysStep();
    void keyboardFocusSelectsAll_data();
    void keyboardFocusSelectsAll();
    void menuDoesNotLeaveTheField();
    void dropsAreRefused_data();
    void dropsAreRefused();
};

// Each row enters BetAmt1 from the keyboard (Tab from the button), types, then leaves with Tab.
void SpinFieldTest::typedAmountIsBoundOnLeaving_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whileFocused");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<qint64>("reads");
    QTest::newRow("above the money left") << "5000" << "5000" << "1970" << qint64(1970);
    QTest::newRow("within the money left") << "1970" << "1970" << "1970" << qint64(1970);
    QTest::newRow("below the lower bound") << "-5" << "-5" << "1" << qint64(1);
    QTest::newRow("emptied") << "" << "" << "" << qint64(1);
    QTest::newRow("a sign alone") << "+" << "+" << "+" << qint64(1);
}

void SpinFieldTest::typedAmountIsBoundOnLeaving() {
    QFETCH(QString, typed);
    QFETCH(QString, whileFocused);
    QFETCH(QString, afterLeaving);
    QFETCH(qint64, reads);
    ShownWindow w;
    QCOMPARE(w.sheet.state().currentRound, 1990);
    auto* field = w.control<SpinFieldWidget>("BetAmt1");
    w.control("Button1")->setFocus(Qt::OtherFocusReason);
    ShownWindow::tab();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field->editor(), Qt::Key_Backspace);  // the whole text was selected
    QTest::keyClicks(field->editor(), typed);
    QCOMPARE(field->text(), whileFocused);
    ShownWindow::tab();
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), afterLeaving);
    QCOMPARE(w.sheet.BetAmt1.value(), reads);
}

void SpinFieldTest::typing_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("a digit") << QChar('7') << "107";
    QTest::newRow("plus") << QChar('+') << "10+";
    QTest::newRow("minus") << QChar('-') << "10-";
    QTest::newRow("a letter") << QChar('a') << "10";
    QTest::newRow("a capital") << QChar('Z') << "10";
    QTest::newRow("a point") << QChar('.') << "10";
    QTest::newRow("a blank") << QChar(' ') << "10";
}

void SpinFieldTest::typing() {
    QFETCH(QChar, key);
    QFETCH(QString, text);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt3");
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    field->editor()->end(false);
    QTest::keyClick(field->editor(), key.toLatin1());
    QCOMPARE(field->text(), text);
    QCOMPARE(w.sheet.BetAmt3.text(), text.toStdString());
}

// Entered: whether BetAmt2 was entered (and left) first, which gives it the bound of the money the
// other two amounts leave, 1990 - 10 - 10. Steps stop there either way: the player's steps never
// go beyond the money, whatever bound the field has.
void SpinFieldTest::buttonsStepWithoutTakingFocus_data() {
    QTest::addColumn<bool>("entered");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("never entered, steps of 10")
        << false << qint64(10) << QStringList{"20", "30", "40"};
    QTest::newRow("never entered, up to the money left")
        << false << qint64(1985) << QStringList{"1970", "1970", "1970"};
    QTest::newRow("entered, up to the money left")
        << true << qint64(1955) << QStringList{"1965", "1970", "1970"};
}

void SpinFieldTest::buttonsStepWithoutTakingFocus() {
    QFETCH(bool, entered);
    QFETCH(qint64, start);
    QFETCH(QStringList, steps);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt2");
    if (entered) {
        field->setFocus(Qt::TabFocusReason);
        w.control("Bet1")->setFocus(Qt::TabFocusReason);
    }
    w.sheet.BetAmt2.setValue(start);
    w.window.refresh();
    QVERIFY(w.control("Bet1")->hasFocus());
    QStringList shown;
    for (int i = 0; i < steps.size(); ++i) {
        QTest::mouseClick(field->upButton(), Qt::LeftButton);
        shown << field->text();
    }
    QCOMPARE(shown, steps);
    QVERIFY(w.control("Bet1")->hasFocus());
    QVERIFY(!w.sheet.BetAmt2.focused());
    QTest::mouseClick(field->downButton(), Qt::LeftButton);
    QCOMPARE(field->text().toInt(), steps.last().toInt() - 10);
    QVERIFY(field->upButton()->autoRepeat());
}

// Each row presses the up button of BetAmt3 (10, never entered) and holds it until the amount
// reaches at least `reached`; releasing adds no step of its own.
void SpinFieldTest::buttonStepsAtOnceAndRepeats_data() {
    QTest::addColumn<int>("reached");
    QTest::newRow("pressed") << 20;
    QTest::newRow("held") << 50;
}

void SpinFieldTest::buttonStepsAtOnceAndRepeats() {
    QFETCH(int, reached);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt3");
    QToolButton* up = field->upButton();
    QTest::mousePress(up, Qt::LeftButton);
    QCOMPARE(field->text().toInt(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(field->text().toInt() >= reached, 5000);
    const int held = field->text().toInt();
    QTest::mouseRelease(up, Qt::LeftButton);
    QCOMPARE(field->text().toInt(), held);
    // Assistive technology presses without a mouse, one step a press.
    QAccessible::queryAccessibleInterface(up)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(field->text().toInt(), held + 10);
}

void SpinFieldTest::arrowKeysStep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("amount up") << "BetAmt3" << int(Qt::Key_Up) << "20";
    QTest::newRow("amount down to the lower bound") << "BetAmt3" << int(Qt::Key_Down) << "1";
    QTest::newRow("total up") << "Value1" << int(Qt::Key_Up) << "3";
    QTest::newRow("total down at the lower bound") << "Value1" << int(Qt::Key_Down) << "2";
}

void SpinFieldTest::arrowKeysStep() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, text);
    ShownWindow w;
    QTest::keyClick(w.control("Bet1"), Qt::Key_End);  // kind 9 opens Value1
    auto* field = w.control<SpinFieldWidget>(name);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field->editor(), static_cast<Qt::Key>(key));
    QCOMPARE(field->text(), text);
}

void SpinFieldTest::keyboardFocusSelectsAll_data() {
    QTest::addColumn<bool>("byMouse");
    QTest::addColumn<QString>("selected");
    QTest::newRow("by Tab") << false << "10";
    QTest::newRow("by a click") << true << "";
}

void SpinFieldTest::keyboardFocusSelectsAll() {
    QFETCH(bool, byMouse);
    QFETCH(QString, selected);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt2");
    if (byMouse) {
        QTest::mouseClick(field->editor(), Qt::LeftButton);
    } else {
        ShownWindow::tab();  // from Bet1 to Bet2
        ShownWindow::tab();  // and on to BetAmt2
    }
    QVERIFY(field->hasFocus());
    QCOMPARE(field->editor()->selectedText(), selected);
    // Either way the focus bounded the amount by the money left.
    QCOMPARE(w.sheet.BetAmt2.upper(), 1970);
}

// Opening a menu passes the focus only for a while: the field is neither left nor entered again.
void SpinFieldTest::menuDoesNotLeaveTheField() {
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt1");
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field->editor(), "5000");
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field->editor(), &out);
    QCOMPARE(field->text(), QStringLiteral("5000"));
    QVERIFY(w.sheet.BetAmt1.focused());
}

void SpinFieldTest::dropsAreRefused_data() {
    QTest::addColumn<QString>("dropped");
    QTest::newRow("zeros that multiply the stake") << "00000";
    QTest::newRow("a sign that makes it negative") << "-";
    QTest::newRow("a letter") << "x";
}

// Text dragged onto a field would change it without the focus or the typing rules.
void SpinFieldTest::dropsAreRefused() {
    QFETCH(QString, dropped);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt1");
    QMimeData data;
    data.setText(dropped);
    const QPoint at = field->editor()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field->editor(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field->editor(), &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(field->text(), QStringLiteral("10"));
    QCOMPARE(w.sheet.BetAmt1.text(), std::string("10"));
    QVERIFY(!field->editor()->acceptDrops());
}

QTEST_MAIN(SpinFieldTest)
#include "spin_field_test.moc"
