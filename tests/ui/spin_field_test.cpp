// The amount and value fields: bounds on entry, typing, leaving, stepping by keys and buttons.
#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include "shown_window.h"
#include "spin_field_widget.h"

using pilvo::testing::ShownWindow;

// A point on one of the up and down buttons at the right of a field's edit box, in the field.
QPoint arrow(const SpinFieldWidget* field, Qt::ArrowType direction) {
    const QRect inside = field->contentsRect();
    const int quarter = inside.height() / 4;
    return {inside.right() - 6, direction == Qt::UpArrow ? inside.top() + quarter : inside.bottom() - quarter};
}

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
    void heldButtonLetsUpOffIt();
    void arrowKeysStep_data();
    void arrowKeysStep();
    void keyboardFocusSelectsAll_data();
    void keyboardFocusSelectsAll();
    void menuDoesNotLeaveTheField();
    void dropsAreRefused_data();
    void dropsAreRefused();
    void seenAsOneSpinButton_data();
    void seenAsOneSpinButton();
    void assistiveTechnologyStepsAndSets_data();
    void assistiveTechnologyStepsAndSets();
    void pastedText_data();
    void pastedText();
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
    QCOMPARE(w.state().currentRound, 1990);
    auto* field = w.control<SpinFieldWidget>("BetAmt1");
    w.focusOn("Button1");
    ShownWindow::tab();
    QVERIFY(field->hasFocus());
    QTest::keyClick(field->editor(), Qt::Key_Backspace);  // the whole text was selected
    QTest::keyClicks(field->editor(), typed);
    QCOMPARE(field->text(), whileFocused);
    ShownWindow::tab();
    QVERIFY(!field->hasFocus());
    QCOMPARE(field->text(), afterLeaving);
    QCOMPARE(w.entry().BetAmt1.value(), reads);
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
    QCOMPARE(w.entry().BetAmt3.text(), text.toStdString());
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
        w.focusOn("BetAmt2", true);
        w.focusOn("Bet1", true);
    }
    w.enter([start](pilvo::BetEntry& e) { e.BetAmt2.setValue(start); });
    QVERIFY(w.control("Bet1")->hasFocus());
    QStringList shown;
    for (int i = 0; i < steps.size(); ++i) {
        QTest::mouseClick(field, Qt::LeftButton, {}, arrow(field, Qt::UpArrow));
        shown << field->text();
    }
    QCOMPARE(shown, steps);
    QVERIFY(w.control("Bet1")->hasFocus());
    QVERIFY(!w.entry().BetAmt2.focused());
    QTest::mouseClick(field, Qt::LeftButton, {}, arrow(field, Qt::DownArrow));
    QCOMPARE(field->text().toInt(), steps.last().toInt() - 10);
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
    const QPoint up = arrow(field, Qt::UpArrow);
    QTest::mousePress(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->text().toInt(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(field->text().toInt() >= reached, 5000);
    const int held = field->text().toInt();
    QTest::mouseRelease(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->text().toInt(), held);
    // Assistive technology steps without a mouse, one step an action.
    QAccessible::queryAccessibleInterface(field)->actionInterface()->doAction(
        QAccessibleActionInterface::increaseAction());
    QTRY_COMPARE(field->text().toInt(), held + 10);
}

// A held button lets up while the mouse is off it, repeating nothing, and steps once more when the
// mouse comes back.
void SpinFieldTest::heldButtonLetsUpOffIt() {
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt3");
    const QPoint up = arrow(field, Qt::UpArrow);
    QTest::mousePress(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->text(), QStringLiteral("20"));
    QMouseEvent off(QEvent::MouseMove, arrow(field, Qt::DownArrow), field->mapToGlobal(arrow(field, Qt::DownArrow)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &off);
    QTest::qWait(600);
    QCOMPARE(field->text(), QStringLiteral("20"));
    QMouseEvent back(QEvent::MouseMove, up, field->mapToGlobal(up), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &back);
    QCOMPARE(field->text(), QStringLiteral("30"));
    QTest::mouseRelease(field, Qt::LeftButton, {}, up);
    QCOMPARE(field->text(), QStringLiteral("30"));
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
    w.focusOn(qPrintable(name), true);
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
    QCOMPARE(w.entry().BetAmt2.upper(), 1970);
}

// Opening a menu passes the focus only for a while: the field is neither left nor entered again.
void SpinFieldTest::menuDoesNotLeaveTheField() {
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt1");
    w.focusOn("BetAmt1", true);
    QTest::keyClicks(field->editor(), "5000");
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field->editor(), &out);
    QCOMPARE(field->text(), QStringLiteral("5000"));
    QVERIFY(w.entry().BetAmt1.focused());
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
    QCOMPARE(w.entry().BetAmt1.text(), std::string("10"));
    QVERIFY(!field->editor()->acceptDrops());
}

// Assistive technology finds one spin button, whether through the window or through the focus,
// which lands in the edit box: the model's value, bounds and step, the text shown, the label
// beside it, and no edit box or buttons of its own.
void SpinFieldTest::seenAsOneSpinButton_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<qlonglong>>("valueBoundsStep");
    QTest::newRow("amount") << "BetAmt1" << "Total of Normal Dice" << QList<qlonglong>{10, 1, 2000, 10};
    QTest::newRow("total") << "Value1" << "Total = " << QList<qlonglong>{2, 2, 12, 1};
    QTest::newRow("other die") << "Value3b" << "Dices = " << QList<qlonglong>{1, 1, 6, 1};
}

void SpinFieldTest::seenAsOneSpinButton() {
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QList<qlonglong>, valueBoundsStep);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>(name);
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w.window.centralWidget());
    for (QWidget* seenThrough : {static_cast<QWidget*>(field), static_cast<QWidget*>(field->editor())}) {
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(seenThrough);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->childCount(), 0);
        QCOMPARE(spin->parent(), client);
        QCOMPARE(spin->rect(), QRect(field->mapToGlobal(QPoint(0, 0)), field->size()));
        QAccessibleValueInterface* value = spin->valueInterface();
        QVERIFY(value);
        QCOMPARE((QList<qlonglong>{value->currentValue().toLongLong(), value->minimumValue().toLongLong(),
                                   value->maximumValue().toLongLong(),
                                   value->minimumStepSize().toLongLong()}),
                 valueBoundsStep);
        QCOMPARE(spin->text(QAccessible::Value), QString::number(valueBoundsStep.first()));
        QCOMPARE(spin->textInterface()->text(0, spin->textInterface()->characterCount()),
                 field->text());
        QVERIFY2(spin->text(QAccessible::Name).startsWith(label.trimmed()), qPrintable(spin->text(QAccessible::Name)));
        QVERIFY(spin->relations(QAccessible::Label).isEmpty());
        const QStringList actions = spin->actionInterface()->actionNames();
        QVERIFY(actions.contains(QAccessibleActionInterface::increaseAction()));
        QVERIFY(actions.contains(QAccessibleActionInterface::decreaseAction()));
    }
    QVERIFY(client->indexOfChild(QAccessible::queryAccessibleInterface(field)) >= 0);
    for (QWidget* inner : field->findChildren<QWidget*>())
        QCOMPARE(client->indexOfChild(QAccessible::queryAccessibleInterface(inner)), -1);
}

// Each row acts on the spin button of BetAmt2 (10, never entered) or of Value1 (closed unless
// kind 9 was picked); a closed field ignores assistive technology as it ignores the player.
void SpinFieldTest::assistiveTechnologyStepsAndSets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kindNine");
    QTest::addColumn<QString>("action");
    QTest::addColumn<qlonglong>("set");
    QTest::addColumn<QString>("text");
    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    QTest::newRow("increase") << "BetAmt2" << false << increase << qlonglong(0) << "20";
    QTest::newRow("decrease") << "BetAmt2" << false << decrease << qlonglong(0) << "1";
    QTest::newRow("set within the bounds") << "BetAmt2" << false << QString() << qlonglong(75) << "75";
    // The money left after the other two amounts: 1990 - 10 - 10.
    QTest::newRow("set above the money left") << "BetAmt2" << false << QString() << qlonglong(5000) << "1970";
    QTest::newRow("open total increased") << "Value1" << true << increase << qlonglong(0) << "3";
    QTest::newRow("closed total not increased") << "Value1" << false << increase << qlonglong(0) << "2";
}

void SpinFieldTest::assistiveTechnologyStepsAndSets() {
    QFETCH(QString, name);
    QFETCH(bool, kindNine);
    QFETCH(QString, action);
    QFETCH(qlonglong, set);
    QFETCH(QString, text);
    ShownWindow w;
    if (kindNine) QTest::keyClick(w.control("Bet1"), Qt::Key_End);
    auto* field = w.control<SpinFieldWidget>(name);
    QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(field);
    if (action.isEmpty())
        spin->valueInterface()->setCurrentValue(set);
    else
        spin->actionInterface()->doAction(action);
    QCOMPARE(field->text(), text);
    QCOMPARE(spin->valueInterface()->currentValue().toLongLong(), text.toLongLong());
    QVERIFY(w.control("Bet1")->hasFocus());
}

// Pasted text keeps to the characters of an amount, digits, signs and blanks, or is refused whole.
void SpinFieldTest::pastedText_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << "25" << "1025";
    QTest::newRow("signs and blanks") << " +-5" << "10 +-5";
    QTest::newRow("a digit and a letter") << "5a" << "10";
    QTest::newRow("a tab") << "\t5" << "10";
    QTest::newRow("a digit of another script") << QString(QChar(0x0663)) << "10";
    QTest::newRow("a full stop") << "5.0" << "10";
}

void SpinFieldTest::pastedText() {
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    ShownWindow w;
    auto* field = w.control<SpinFieldWidget>("BetAmt3");
    QTest::mouseClick(field->editor(), Qt::LeftButton);
    field->editor()->end(false);
    QApplication::clipboard()->setText(pasted);
    field->editor()->paste();
    QCOMPARE(field->text(), text);
    QCOMPARE(w.entry().BetAmt3.text(), text.toStdString());
}

QTEST_MAIN(SpinFieldTest)
#include "spin_field_test.moc"
