// The menu bar: its items and captions, the level check marks, and what each command does.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "game_style.h"
#include "shown_window.h"

using pilvo::testing::ShownWindow;

namespace {

// A menu's items as "name caption", a separator as "name -", a check mark as a trailing " *".
QStringList items(const QMenu* menu) {
    QStringList shown;
    for (const QAction* action : menu->actions()) {
        QString item = action->objectName() + ' ' + (action->isSeparator() ? "-" : action->text());
        if (action->isChecked()) item += " *";
        shown << item;
    }
    return shown;
}

QAction* item(const ShownWindow& w, const char* name) {
    return w.window.menuBar()->findChild<QAction*>(QLatin1String(name));
}

// The default style, counting the standard icons asked of it.
class CountingStyle : public QProxyStyle {
public:
    mutable int iconsAsked = 0;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++iconsAsked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// Holds every key press and release the window system delivers and posts copies of them once
// released, as Qt's bridge to the accessibility bus does while it waits for a screen reader. On a
// loaded machine the copies of Alt+T came back with the Alt release before the T release, as
// here: Alt's own events go first.
class HeldKeys : public QObject {
public:
    ~HeldKeys() override { qDeleteAll(held_); }
    void release() {
        qApp->removeEventFilter(this);
        std::stable_partition(held_.begin(), held_.end(), [](const QKeyEvent* e) { return e->key() == Qt::Key_Alt; });
        for (QKeyEvent* event : std::exchange(held_, {})) QCoreApplication::postEvent(target_, event);
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        target_ = watched;
        held_ << new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text());
        return true;
    }

private:
    QPointer<QObject> target_;
    QList<QKeyEvent*> held_;
};

}  // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void structure();
    void overflowIconIsReadOnFirstUse();
    void levelCommands_data();
    void levelCommands();
    void newKeepsTheLevel();
    void lateAltAfterAccessLetterLeavesTheMenuBar_data();
    void lateAltAfterAccessLetterLeavesTheMenuBar();
    void quoteTellsTheMood();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void closingTheWindowSaysNothing();
};

void MenuTest::structure() {
    ShownWindow w;
    QStringList menus;
    for (const QAction* action : w.window.menuBar()->actions())
        menus << action->menu()->objectName() + ' ' + action->text();
    QCOMPARE(menus, (QStringList{"Game1 &Game", "Help1 &Help"}));
    QCOMPARE(items(w.window.findChild<QMenu*>("Game1")),
             (QStringList{"New1 &New", "N1 -", "LittleGame1 &Small Change *",
                          "Intermediate1 &Intermediate", "BigBucks1 &Big Bucks", "N2 -",
                          "Exit1 E&xit"}));
    QCOMPARE(items(w.window.findChild<QMenu*>("Help1")),
             (QStringList{"Rules1 &Help Topics", "N3 -", "Quote1 &Quote", "About1 &About"}));
    for (QAction* action : w.window.menuBar()->findChildren<QAction*>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
}

// Each row chooses a level from Intermediate, so that every mark moves at least once.
void MenuTest::levelCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<bool>>("marks");
    QTest::addColumn<QString>("bank");
    QTest::newRow("Small Change") << "LittleGame1" << QList<bool>{true, false, false}
                                  << "Bank: $50010";
    QTest::newRow("Intermediate again") << "Intermediate1" << QList<bool>{false, true, false}
                                        << "Bank: $500100";
    QTest::newRow("Big Bucks") << "BigBucks1" << QList<bool>{false, false, true}
                               << "Bank: $1000500";
}

void MenuTest::levelCommands() {
    QFETCH(QString, command);
    QFETCH(QList<bool>, marks);
    QFETCH(QString, bank);
    ShownWindow w;
    item(w, "Intermediate1")->trigger();
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    QTest::mouseClick(w.control("Button1"), Qt::LeftButton);  // a game under way
    item(w, qPrintable(command))->trigger();
    const QList<bool> shown{item(w, "LittleGame1")->isChecked(),
                            item(w, "Intermediate1")->isChecked(),
                            item(w, "BigBucks1")->isChecked()};
    QCOMPARE(shown, marks);
    QCOMPARE(w.control<QLabel>("lbank")->text(), bank);
    QCOMPARE(w.control<QPushButton>("Button1")->text(), QString::fromLatin1(pilvo::kThrowCaption));
    QVERIFY(w.control("Bet1")->isEnabled());
}

void MenuTest::newKeepsTheLevel() {
    ShownWindow w;
    item(w, "BigBucks1")->trigger();
    w.resume(pilvo::testing::from(w.state()).money(10000, 5));
    item(w, "New1")->trigger();
    QCOMPARE(w.control<QLabel>("lbank")->text(), QStringLiteral("Bank: $1000500"));
    QCOMPARE(items(w.window.findChild<QMenu*>("Game1")).filter(" *"),
             QStringList{"BigBucks1 &Big Bucks *"});
}

void MenuTest::lateAltAfterAccessLetterLeavesTheMenuBar_data() {
    QTest::addColumn<bool>("keysHeld");
    QTest::addColumn<bool>("accessLetter");
    QTest::addColumn<bool>("menuBarFocused");
    QTest::newRow("Alt+T") << false << true << false;
    QTest::newRow("Alt+T, the keys held by a screen reader") << true << true << false;
    QTest::newRow("Alt alone still opens the menu bar") << false << false << true;
}

// Alt+T throws and leaves the menu bar alone, even when the keys reach the window late, posted
// again after the accessibility bus has answered; the Alt key tapped alone still focuses it.
void MenuTest::lateAltAfterAccessLetterLeavesTheMenuBar() {
    QFETCH(bool, keysHeld);
    QFETCH(bool, accessLetter);
    QFETCH(bool, menuBarFocused);
    ShownWindow w;
    pilvo::testing::queueFaces(w.platform, {2, 3, 4});
    HeldKeys held;
    if (keysHeld) qApp->installEventFilter(&held);
    if (accessLetter)
        QTest::keyClick(w.control("Bet1"), Qt::Key_T, Qt::AltModifier);
    else
        QTest::keyClick(w.control("Bet1"), Qt::Key_Alt);
    held.release();
    if (accessLetter) QTRY_VERIFY(w.state().thrown());
    QCOMPARE(w.window.menuBar()->hasFocus(), menuBarFocused);
    QCOMPARE(w.window.menuBar()->activeAction() != nullptr, menuBarFocused);
}

void MenuTest::quoteTellsTheMood() {
    ShownWindow w;
    w.platform.queue({4});
    item(w, "Quote1")->trigger();
    QCOMPARE(w.machine.messages, std::vector<std::string>{"Don't work hard, work smart. #0"});
}

void MenuTest::exitEndsTheProgram_data() {
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("messages");
    QTest::newRow("with the message") << 1 << 1;
    QTest::newRow("without") << 3 << 0;
}

void MenuTest::exitEndsTheProgram() {
    QFETCH(int, draw);
    QFETCH(int, messages);
    ShownWindow w;
    w.platform.queue({draw});
    item(w, "Exit1")->trigger();
    QVERIFY(w.machine.terminated);
    QCOMPARE(int(w.machine.messages.size()), messages);
}

void MenuTest::closingTheWindowSaysNothing() {
    ShownWindow w;
    QVERIFY(w.window.close());
    QVERIFY(w.machine.messages.empty());
    QVERIFY(w.platform.asked.empty());
}

// The menu bar's overflow icon is asked of the style only when it is drawn or measured, and is the
// style's own icon then.
void MenuTest::overflowIconIsReadOnFirstUse() {
    auto* counting = new CountingStyle;
    GameStyle style(counting);
    const QIcon overflow = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!overflow.isNull());
    QCOMPARE(counting->iconsAsked, 0);
    const QIcon own = counting->QProxyStyle::standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!own.availableSizes().isEmpty());
    QCOMPARE(overflow.availableSizes(), own.availableSizes());
    QCOMPARE(counting->iconsAsked, 1);
    for (const QSize& size : own.availableSizes())
        QCOMPARE(overflow.pixmap(size).toImage(), own.pixmap(size).toImage());
    // Every other icon is the style's at once.
    style.standardIcon(QStyle::SP_DialogOkButton);
    QCOMPARE(counting->iconsAsked, 2);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
