// The game window: places of the controls, keyboard order, kind 9 rows, keyboard play, and what
// assistive technology is told.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QtTest>
#include <tuple>

#include "die_widget.h"
#include "shown_window.h"
#include "spin_field_widget.h"
#include "status_line.h"

using pilvo::testing::ShownWindow;

class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowFrame();
    void controlPlaces_data();
    void controlPlaces();
    void labelsSizeToTheirText();
    void tabOrder_data();
    void tabOrder();
    void kindNineShowsItsRowOnly_data();
    void kindNineShowsItsRowOnly();
    void kindNineWaitsForAPickAfterPlayerRound();
    void keyboardThrowCommitsPendingEdit();
    void numberKeysChooseTheBoss();
    void keyboardRoundEntersNoField();
    void numberKeysTypeWhileBetting();
    void keyboardPlaysEveryKindOfRound_data();
    void keyboardPlaysEveryKindOfRound();
    void newGameFromTheMenuFocusesTheFirstList();
    void accessibleNames_data();
    void accessibleNames();
    void listsAreLabelledByTheTextBeside_data();
    void listsAreLabelledByTheTextBeside();
    void roundIsToldOnTheStatusLine();
    void heldEnterPressesOnce();
    void whatTheGameTellsIsAnnounced();
    void closedFieldsRefuseAssistiveTechnology();
};

void WindowTest::windowFrame() {
    ShownWindow w;
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Pilvo Dice"));
    QCOMPARE(w.window.centralWidget()->size(), QSize(526, 362));
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    QCOMPARE(w.window.centralWidget()->palette().color(QPalette::Window), QColor(0, 128, 0));
    QVERIFY(!w.control<QStatusBar>("Stat")->isSizeGripEnabled());
    QVERIFY(!w.window.windowIcon().isNull());
    QCOMPARE(w.window.frameGeometry().center(), w.window.screen()->availableGeometry().center());
    // The first show started a Small Change game before anything was drawn.
    QCOMPARE(w.control<QLabel>("lbank")->text(), QStringLiteral("Bank: $50010"));
    QCOMPARE(w.control<QComboBox>("Bet1")->count(), 10);
    QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    for (const char* list : {"Bet1", "Bet2", "Bet3"}) {
        QVERIFY(!w.control<QComboBox>(list)->isEditable());
        QCOMPARE(w.control<QComboBox>(list)->maxVisibleItems(), 10);
    }
}

void WindowTest::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("hint");
    const std::tuple<const char*, QRect, const char*> places[] = {
        {"Dice1", {56, 32, 66, 66}, "Dice One"},
        {"Dice2", {148, 32, 66, 66}, "Dice Two"},
        {"Dice3", {248, 32, 66, 66}, "Dice Three"},
        {"Bet1", {56, 128, 145, 21}, "Nature of the bet on the total"},
        {"BetAmt1", {224, 128, 73, 21}, "Amount wagered on the properties of dice total"},
        {"Value1", {376, 128, 41, 21}, "The Total you expect"},
        {"Bet2", {56, 176, 145, 21}, "Nature of the bet on a single dice"},
        {"BetAmt2", {224, 176, 73, 21}, "Amount wagered on the properties of at least 1 dice"},
        {"Value2", {376, 176, 41, 21}, "The expected value of one of the normal dice"},
        {"Bet3", {56, 224, 145, 21}, "Nature of the bet on the value of both dice"},
        {"BetAmt3", {224, 224, 73, 21}, "Amount wagered on the properties of Both dice"},
        {"Value3a", {376, 224, 41, 21}, "The expected value of one of the normal dice"},
        {"Value3b", {424, 224, 41, 21}, "The expected value of the other normal dice"},
        {"Button1", {32, 264, 457, 65}, ""},
        {"Stat", {0, 343, 526, 19}, ""},
        // Labels size to their text: only their top-left corner is fixed.
        {"lround", {344, 16, 0, 0}, ""},
        {"lbank", {344, 34, 0, 0}, ""},
        {"lprevious", {344, 58, 0, 0}, ""},
        {"lcurrent", {344, 72, 0, 0}, ""},
        {"Label1", {32, 112, 0, 0}, ""},
        {"Label5", {248, 112, 0, 0}, ""},
        {"Label4", {320, 132, 0, 0}, ""},
        {"Label2", {32, 160, 0, 0}, ""},
        {"Label6", {320, 180, 0, 0}, ""},
        {"Label3", {32, 208, 0, 0}, ""},
        {"Label7", {320, 228, 0, 0}, ""},
    };
    for (const auto& [name, place, hint] : places)
        QTest::newRow(name) << QString(name) << place << QString(hint);
}

void WindowTest::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, hint);
    ShownWindow w;
    QWidget* control = w.control(name);
    QCOMPARE(control->parentWidget(), w.window.centralWidget());
    if (place.isEmpty())
        QCOMPARE(control->pos(), place.topLeft());
    else
        QCOMPARE(control->geometry(), place);
    QCOMPARE(control->toolTip(), hint);
}

void WindowTest::labelsSizeToTheirText() {
    ShownWindow w;
    const QList<QLabel*> labels = w.window.centralWidget()->findChildren<QLabel*>(
        QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 11);
    for (QLabel* label : labels) {
        QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
    // A longer text after a win of the bank still fits.
    w.resume(pilvo::testing::from(w.state()).money(0, 123456789).reported());
    QLabel* bank = w.control<QLabel>("lbank");
    QCOMPARE(bank->text(), QStringLiteral("Bank: $123456789"));
    QCOMPARE(bank->size(), bank->sizeHint());
}

void WindowTest::tabOrder_data() {
    QTest::addColumn<bool>("allKindNine");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("as designed") << false
                                 << QStringList{"Bet1", "Bet2", "BetAmt2", "Bet3", "BetAmt3",
                                                "Button1", "BetAmt1", "Bet1"};
    QTest::newRow("kind 9 in every row")
        << true
        << QStringList{"Bet1",    "Value1",  "Bet2",    "Value2",  "BetAmt2", "Bet3",
                       "Value3a", "Value3b", "BetAmt3", "Button1", "BetAmt1", "Bet1"};
}

void WindowTest::tabOrder() {
    QFETCH(bool, allKindNine);
    QFETCH(QStringList, order);
    ShownWindow w;
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("Bet1"));
    if (allKindNine) {
        for (const char* list : {"Bet1", "Bet2", "Bet3"})
            QTest::keyClick(w.control(list), Qt::Key_End);
    }
    QStringList visited{ShownWindow::focusName()};
    for (int i = 1; i < order.size(); ++i) {
        ShownWindow::tab();
        visited << ShownWindow::focusName();
    }
    QCOMPARE(visited, order);
    for (const char* never : {"Dice1", "Dice2", "Dice3", "Stat", "lbank", "Label1"})
        QCOMPARE(w.control(never)->focusPolicy(), Qt::NoFocus);
}

void WindowTest::kindNineShowsItsRowOnly_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QStringList>("others");
    QTest::newRow("total") << "Bet1" << QStringList{"Value1", "Label4"}
                           << QStringList{"Value2", "Label6", "Label7", "Value3a", "Value3b"};
    QTest::newRow("single") << "Bet2" << QStringList{"Value2", "Label6"}
                            << QStringList{"Value1", "Label4", "Label7", "Value3a", "Value3b"};
    QTest::newRow("both") << "Bet3" << QStringList{"Label7", "Value3a", "Value3b"}
                          << QStringList{"Value1", "Label4", "Value2", "Label6"};
}

void WindowTest::kindNineShowsItsRowOnly() {
    QFETCH(QString, list);
    QFETCH(QStringList, row);
    QFETCH(QStringList, others);
    ShownWindow w;
    auto states = [&w](const QStringList& names) {
        QList<std::pair<bool, bool>> shown;
        for (const QString& name : names)
            shown << std::pair{w.control(name)->isVisible(), w.control(name)->isEnabled()};
        return shown;
    };
    auto all = [](const QStringList& names, bool on) {
        return QList<std::pair<bool, bool>>(names.size(), std::pair{on, on});
    };
    const auto othersBefore = states(others);
    auto* bets = w.control<QComboBox>(list);
    QTest::keyClick(bets, Qt::Key_End);  // the last entry, kind 9
    QCOMPARE(bets->currentIndex(), 9);
    QCOMPARE(states(row), all(row, true));
    QCOMPARE(states(others), othersBefore);
    QTest::keyClick(bets, Qt::Key_Home);
    QCOMPARE(bets->currentIndex(), 0);
    QCOMPARE(states(row), all(row, false));
    QCOMPARE(states(others), othersBefore);
}

// After a round in which the player chose the boss, a row still on kind 9 keeps its value field
// shown but closed until the player picks in its list again, even the same entry.
void WindowTest::kindNineWaitsForAPickAfterPlayerRound() {
    ShownWindow w;
    auto* bets = w.control<QComboBox>("Bet1");
    QTest::keyClick(bets, Qt::Key_End);
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    QTest::mouseClick(w.control("Dice1"), Qt::LeftButton);
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    QCOMPARE(w.state().roundNo, 1);
    QWidget* value = w.control("Value1");
    QVERIFY(value->isVisible() && !value->isEnabled());
    bets->showPopup();
    QAbstractItemView* entries = bets->view();
    QTRY_VERIFY(entries->isVisible());
    const QRect nine = entries->visualRect(entries->model()->index(9, 0));
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, nine.center());
    QTRY_VERIFY(value->isEnabled());
    QCOMPARE(bets->currentIndex(), 9);
}

void WindowTest::keyboardThrowCommitsPendingEdit() {
    ShownWindow w;
    w.focusOn("Button1");
    ShownWindow::tab();
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("BetAmt1"));
    QTest::keyClicks(QApplication::focusWidget(), "5000");
    QCOMPARE(w.entry().BetAmt1.text(), std::string("5000"));
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(w.state().thrown());
    // The edit was committed against the money left (1990 - 10 - 10) before the throw.
    QCOMPARE(w.entry().BetAmt1.text(), std::string("1970"));
    QCOMPARE(w.control<SpinFieldWidget>("BetAmt1")->text(), QStringLiteral("1970"));
    QCOMPARE(w.control<QPushButton>("Button1")->text(), QStringLiteral("Ok"));
}

void WindowTest::numberKeysChooseTheBoss() {
    ShownWindow w;
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    QCOMPARE(w.control<StatusLine>("Stat")->text(), QString::fromLatin1(pilvo::kChooseBoss));
    ShownWindow::press(Qt::Key_2);
    QVERIFY(w.view().dice[1].isBoss());
    ShownWindow::press(Qt::Key_3);
    QVERIFY(w.view().dice[2].isBoss() && !w.view().dice[1].isBoss());
    QVERIFY(w.control<DieWidget>("Dice3")->isBoss());
    QVERIFY(w.control("Button1")->isEnabled());
    QVERIFY(!w.control("Dice3")->hasFocus());
}

// Throwing disables the focused list; the focus must not wander into an amount field, whose focus
// event would bound it by the money left.
void WindowTest::keyboardRoundEntersNoField() {
    ShownWindow w;
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::keyClick(w.control("Bet1"), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(w.state().thrown());
    for (int c = 1; c <= 3; ++c) {
        QCOMPARE(w.entry().amount(c).upper(), 2000);
        QVERIFY(!w.entry().amount(c).focused());
    }
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isEnabled());
    ShownWindow::press(Qt::Key_2);
    QVERIFY(w.view().dice[1].isBoss());
    // The button opened again with nothing focused, so it took the focus.
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("Button1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!w.state().thrown());
    QCOMPARE(w.state().roundNo, 1);
}

// Faces of the throw, the key that picks the boss in the player's turn (0: none), and whether the
// round before it was played, which makes this one the house's.
void WindowTest::keyboardPlaysEveryKindOfRound_data() {
    QTest::addColumn<QList<int>>("faces");
    QTest::addColumn<int>("bossKey");
    QTest::addColumn<bool>("housesTurn");
    QTest::addColumn<QString>("message");
    QTest::newRow("player's boss") << QList<int>{2, 3, 5} << 2 << false << QString();
    QTest::newRow("house's boss") << QList<int>{4, 1, 5} << 0 << true << QString();
    QTest::newRow("all alike") << QList<int>{4, 4, 4} << 0 << false << QString();
    QTest::newRow("a rethrow") << QList<int>{6, 2, 3} << 1 << false
                               << "The two dices have been rethrown.\nTheir new values are 4,5.";
}

// A whole round with the keyboard alone: a list pick, a typed amount, Alt+T, a number key for the
// boss and Enter on the button, which is where the focus is whenever it can be pressed.
void WindowTest::keyboardPlaysEveryKindOfRound() {
    QFETCH(QList<int>, faces);
    QFETCH(int, bossKey);
    QFETCH(bool, housesTurn);
    QFETCH(QString, message);
    ShownWindow w;
    auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : QApplication::activeWindow(), static_cast<Qt::Key>(key), modifiers);
    };
    auto throwAndSettle = [&](const QList<int>& thrown, int key) {
        pilvo::testing::queueFaces(w.platform, {thrown[0], thrown[1], thrown[2]});
        w.platform.queue({3, 4});  // a rethrow's faces 4 and 5, when there is one
        press(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(w.state().thrown());
        if (key != 0) press(Qt::Key_0 + key);
        QCOMPARE(ShownWindow::focusName(), QStringLiteral("Button1"));
        press(Qt::Key_Return);
        QVERIFY(!w.state().thrown());
        w.platform.draws.clear();
    };
    if (housesTurn) {
        throwAndSettle({2, 3, 5}, 2);
        QCOMPARE(w.state().roundNo, 1);
        press(Qt::Key_Tab);  // from the button to the first row's amount, and on to the first list
        press(Qt::Key_Tab);
    }
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("Bet1"));
    press(Qt::Key_Down);  // "Odd"
    for (int i = 0; i < 2; ++i) press(Qt::Key_Tab);  // Bet2, then BetAmt2 with its text selected
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("BetAmt2"));
    QTest::keyClicks(QApplication::focusWidget(), "25");
    throwAndSettle(faces, bossKey);
    QCOMPARE(w.state().roundNo, housesTurn ? 2 : 1);
    if (!housesTurn) {
        // The record of a player's round holds the bets as played.
        QCOMPARE(w.state().saved.kind[0], 1);
        QCOMPARE(w.state().saved.amount[1], 25);
    }
    const QString shown = w.machine.messages.empty() ? QString()
                                                      : QString::fromStdString(w.machine.messages.back());
    QCOMPARE(shown, message);
}

void WindowTest::newGameFromTheMenuFocusesTheFirstList() {
    ShownWindow w;
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::keyClick(w.control("Bet1"), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(w.state().thrown());
    ShownWindow::press(Qt::Key_1);
    QCOMPARE(ShownWindow::focusName(), QStringLiteral("Button1"));
    for (const char* item : {"New1", "BigBucks1"}) {
        w.focusOn("Button1");
        w.window.menuBar()->findChild<QAction*>(QLatin1String(item))->trigger();
        QCOMPARE(ShownWindow::focusName(), QStringLiteral("Bet1"));
    }
    QVERIFY(!w.state().thrown());
}

void WindowTest::numberKeysTypeWhileBetting() {
    ShownWindow w;
    w.focusOn("BetAmt2", true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
    QCOMPARE(w.control<SpinFieldWidget>("BetAmt2")->text(), QStringLiteral("1"));
    QVERIFY(!w.view().dice[0].isBoss());
}

// Lists speak their entry as their name on some desktops, and not at all on others: their
// description is the entry shown and their hint, and the label beside them names them through its
// relation. Fields are named by the text of their row, and their hint is their description,
// followed by its bounds: the most is what the player can reach, the money the other two amounts
// leave (1990 - 10 - 10) even before the field is first entered.
void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("spoken");
    const int name = QAccessible::Name, description = QAccessible::Description;
    const std::tuple<const char*, int, const char*> rows[] = {
        {"Dice1", name, "Dice One"},
        {"Dice3", name, "Dice Three"},
        {"Bet1", description, "Even 100%. Nature of the bet on the total"},
        {"Bet3", description, "Different 60%. Nature of the bet on the value of both dice"},
        {"BetAmt1", name, "Total of Normal Dice, amount"},
        {"BetAmt2", name, "Value of a Single Dice, amount"},
        {"BetAmt2", description, "Amount wagered on the properties of at least 1 dice, from 1 to 1970."},
        {"BetAmt3", name, "Both Dices are, amount"},
        {"Value1", name, "Total ="},
        {"Value2", name, "Dice ="},
        {"Value3a", name, "Dices =, one"},
        {"Value3b", name, "Dices =, other"},
        {"Value3b", description, "The expected value of the other normal dice, from 1 to 6."},
        {"Button1", name, "Throw Dice"},
        {"Label1", name, "Total of Normal Dice"},
        {"Stat", name, "Place Bets and Throw Dice"},
    };
    for (const auto& [control, which, spoken] : rows) {
        QTest::addRow("%s %s", control, which == name ? "name" : "description")
            << QString(control) << which << QString(spoken);
    }
}

void WindowTest::accessibleNames() {
    QFETCH(QString, name);
    QFETCH(int, which);
    QFETCH(QString, spoken);
    ShownWindow w;
    QWidget* control = w.control(name);
    const auto text = static_cast<QAccessible::Text>(which);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(text), spoken);
    // A field is also read where the focus lands, in its edit box.
    if (control->focusProxy())
        QCOMPARE(QAccessible::queryAccessibleInterface(control->focusProxy())->text(text), spoken);
}

void WindowTest::listsAreLabelledByTheTextBeside_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");
    QTest::newRow("total") << "Bet1" << "Total of Normal Dice";
    QTest::newRow("single") << "Bet2" << "Value of a Single Dice";
    QTest::newRow("both") << "Bet3" << "Both Dices are";
}

void WindowTest::listsAreLabelledByTheTextBeside() {
    QFETCH(QString, list);
    QFETCH(QString, label);
    ShownWindow w;
    const auto relations =
        QAccessible::queryAccessibleInterface(w.control(list))->relations(QAccessible::Label);
    QCOMPARE(relations.size(), 1);
    QCOMPARE(relations.first().first->text(QAccessible::Name), label);
}

// The player hears the round told as the status line's name while its visible text stays the
// game's own. The announcement of each change reaches a screen reader in the accessibility test.
void WindowTest::roundIsToldOnTheStatusLine() {
    ShownWindow w;
    auto* status = w.control<StatusLine>("Stat");
    auto spoken = [status] {
        return QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name);
    };
    QSignalSpy shown(status, &StatusLine::textChanged);
    QStringList heard;
    pilvo::testing::queueFaces(w.platform, {2, 3, 5});
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    heard << spoken();
    w.window.refresh();  // nothing new happened: the report stays
    heard << spoken();
    ShownWindow::press(Qt::Key_3);
    heard << spoken();
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    heard << spoken();
    const QString thrown = "Dice thrown: 2, 3 and 5. Choose the boss with the key 1, 2 or 3.";
    QCOMPARE(heard, (QStringList{
        thrown, thrown,
        "You chose die 3, showing 5, as the boss. Boss 5 will reduce your gain or loss by a quarter. Press Ok.",
        "You won $1 in round 1. After the next round's fee of $10 you have $1981. The bank has $50019. "
        "Place Bets and Throw Dice."}));
    QStringList texts;
    for (const auto& change : shown) texts << change.at(0).toString();
    QCOMPARE(texts, (QStringList{pilvo::kChooseBoss,
                                 QString::fromLatin1(pilvo::kBossTexts[4]) + "  Press OK",
                                 pilvo::kPlaceBets}));
    QCOMPARE(status->text(), QString::fromLatin1(pilvo::kPlaceBets));
    // A new text with nothing to report is heard as it is shown.
    pilvo::GameState opened = w.state();
    opened.phase = pilvo::Phase::Opened;  // whose status line reads "Place Bets"
    w.resume(pilvo::testing::from(opened));
    QCOMPARE(spoken(), QStringLiteral("Place Bets"));
}

// The game says a key held down presses the button once; the window must say the key is held.
void WindowTest::heldEnterPressesOnce() {
    ShownWindow w;
    w.focusOn("Button1");
    pilvo::testing::queueFaces(w.platform, {2, 3, 5});
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(w.control("Button1"), &held);
    QVERIFY(!w.state().thrown());
    ShownWindow::press(Qt::Key_Return);
    QVERIFY(w.state().thrown());
}

// What the game tells with a step reaches screen readers as the window's announcement, as it
// stands: a list's new entry, a throw.
void WindowTest::whatTheGameTellsIsAnnounced() {
    ShownWindow w;
    QSignalSpy told(w.control<StatusLine>("Stat"), &StatusLine::announced);
    ShownWindow::press(Qt::Key_Down);
    pilvo::testing::queueFaces(w.platform, {2, 3, 5});
    ShownWindow::press(Qt::Key_T, Qt::AltModifier);
    QStringList heard;
    for (const auto& message : told) heard << message.at(0).toString();
    QCOMPARE(heard, (QStringList{"Odd 100%", "Dice thrown: 2, 3 and 5. Choose the boss with the key 1, 2 or 3."}));
}

// After the throw, assistive technology can no more change a stake or an expected value than the
// player can: not by setting the value, not through the text, not by an action; and the round is
// settled on the stakes of the throw.
void WindowTest::closedFieldsRefuseAssistiveTechnology() {
    ShownWindow w;
    QTest::keyClick(w.control("Bet1"), Qt::Key_End);  // "Total =", expecting 2
    auto spin = [&w](const char* name) {
        return QAccessible::queryAccessibleInterface(w.control<SpinFieldWidget>(QLatin1String(name)));
    };
    for (const char* amount : {"BetAmt1", "BetAmt2", "BetAmt3"}) spin(amount)->valueInterface()->setCurrentValue(1);
    pilvo::testing::queueFaces(w.platform, {2, 3, 5});
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    QVERIFY(w.state().thrown());
    spin("BetAmt1")->valueInterface()->setCurrentValue(1988);
    spin("Value1")->valueInterface()->setCurrentValue(7);  // the total of the normal dice 2 and 5
    spin("BetAmt2")->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    for (const char* name : {"BetAmt3", "Value1"}) {
        if (QAccessibleEditableTextInterface* text = spin(name)->editableTextInterface()) {
            text->replaceText(0, spin(name)->textInterface()->characterCount(), QStringLiteral("7"));
            text->insertText(0, QStringLiteral("9"));
        }
    }
    QTest::keyClick(w.control<SpinFieldWidget>("BetAmt3")->editor(), Qt::Key_Up);
    const QStringList held{"1", "1", "1", "2"};
    QStringList shown, read;
    for (const char* name : {"BetAmt1", "BetAmt2", "BetAmt3", "Value1"}) {
        shown << w.control<SpinFieldWidget>(QLatin1String(name))->text();
        read << spin(name)->valueInterface()->currentValue().toString();
    }
    QCOMPARE(shown, held);
    QCOMPARE(read, held);
    ShownWindow::press(Qt::Key_2);  // boss 3: no effect on 2 and 5
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);
    // The total of 7 is not 2: the first bet loses 1; 60% of 1 rounds to nothing on the others.
    // Then the fee of 10 goes.
    QCOMPARE(w.control<QLabel>("lcurrent")->text(), QStringLiteral("Current Round: $1979"));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
