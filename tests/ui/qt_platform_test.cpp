// The machine's services as the player meets them: message boxes, the tooltip switch, the help
// window with and without its file, chance, and quitting.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include "help_viewer.h"
#include "qt_platform.h"
#include "random_source.h"

namespace {

// What the player saw of a message box while it was open.
struct SeenBox {
    // The defaults are values the tests do not accept, such as an Information icon and a pixmap,
    // so a box that was never inspected cannot pass for a right one.
    bool shown = false;
    QString title, text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::Information;
    bool hasIconPixmap = true;
    int labelWidth = 0;
    // Compared with each other to tell whether the text took more than one line.
    int lineHeight = 0, labelHeight = 0;
    QPoint frameCentre;
    QAccessible::Role role = QAccessible::NoRole;
    QString accessibleText;
};

// Copies everything the tests ask about while the box is open, so that they can check it after the
// key has closed the box.
SeenBox inspect(QMessageBox& box) {
    SeenBox seen;
    seen.shown = true;
    seen.title = box.windowTitle();
    seen.text = box.text();
    for (QAbstractButton* button : box.buttons()) seen.buttons << button->text();
    seen.icon = box.icon();
    seen.hasIconPixmap = !box.iconPixmap().isNull();
    // This is the object name QMessageBox gives the label of its text, the only way to reach it
    // from outside.
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    seen.labelWidth = label->width();
    seen.labelHeight = label->height();
    seen.lineHeight = label->fontMetrics().lineSpacing();
    seen.frameCentre = box.frameGeometry().center();
    // Without an accessible interface the role stays NoRole and the text empty, and the screen
    // reader test fails.
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box)) {
        seen.role = face->role();
        for (int i = 0; i < face->childCount(); ++i)
            if (face->child(i)->role() == QAccessible::StaticText)
                seen.accessibleText += face->child(i)->text(QAccessible::Name);
    }
    return seen;
}

// Shows a message through the platform, which returns at once, looks at the box and presses key
// on it. Returns what was seen; *closedByKey is false when the key left the box open.
SeenBox showAndPress(QtPlatform& platform, const std::string& text, Qt::Key key, bool* closedByKey) {
    // Set by the callback, which may run only once events are processed; hence the wait of up to
    // three seconds after the key.
    bool closed = false;
    platform.showMessage(QString::fromStdString(text), [&closed] { closed = true; });
    SeenBox seen;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // On this path *closedByKey is not written, so callers must set it to false beforehand.
    if (!box || !QTest::qWaitForWindowExposed(box)) return seen;
    seen = inspect(*box);
    QTest::keyClick(box, key);
    *closedByKey = QTest::qWaitFor([&closed] { return closed; }, 3000);
    // A box left open would still be the active modal widget when the next test looks for its own,
    // and its callback refers to a local variable that ends with this function.
    if (!*closedByKey) box->close();
    return seen;
}

// Words enough to be at least this many pixels wide on one line.
QString textWiderThan(int pixels) {
    const QFontMetrics metrics(QApplication::font());
    QString text = "word";
    // The words are parted by blanks so that the text can wrap. The loop stops at the first word
    // that takes the text past the width, so it overshoots by one word at most: 600 pixels asked
    // for stay well under 800.
    for (int i = 1; metrics.horizontalAdvance(text) <= pixels; ++i) text += QStringLiteral(" word%1").arg(i);
    return text;
}

}  // namespace

// The help window, once the platform has opened one.
HelpViewer* openedViewer() {
    // Hidden windows are among the top-level widgets too, so a viewer that was closed but not
    // deleted is still found, and null means that there is none at all.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(window)) return viewer;
    }
    return nullptr;
}

// Qt Test runs the slots in the order they are declared, and the order matters here: the test of
// the missing help file expects that no viewer exists yet, and the one that ends the event loop
// comes last.
class QtPlatformTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests; the title expected of a message box is this name.
    void initTestCase() { QApplication::setApplicationDisplayName("Pilvo Dice"); }

    void messageBoxLooksAsTheGameWants() {
        QtPlatform platform(1);
        bool closed = false;
        const SeenBox seen = showAndPress(platform, "You lost! Try Again.\nSecond line", Qt::Key_Return, &closed);
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QString("Pilvo Dice"));
        QCOMPARE(seen.text, QString("You lost! Try Again.\nSecond line"));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QVERIFY(!seen.hasIconPixmap);
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The two pixels allow for the rounding of halves: one pixel off both across and down
        // still passes, three off in one direction do not.
        QVERIFY2((seen.frameCentre - screenCentre).manhattanLength() <= 2, "the box is not centred");
    }

    // The box must present itself as an alert and have its message among its static texts, whose
    // names inspect joins.
    void messageBoxIsReadByScreenReaders() {
        QtPlatform platform(1);
        bool closed = false;
        const SeenBox seen = showAndPress(platform, "Relaxation and Laziness are different. #0", Qt::Key_Return, &closed);
        QCOMPARE(seen.role, QAccessible::AlertMessage);
        QVERIFY2(seen.accessibleText.contains("Relaxation and Laziness are different. #0"),
                 qPrintable(seen.accessibleText));
    }

    void enterAndEscapeCloseTheBox_data() {
        // Qt tells the keypad's Enter from the main Return key, so each has its row.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseTheBox() {
        QFETCH(int, key);
        QtPlatform platform(1);
        bool closed = false;
        const SeenBox seen = showAndPress(platform, "Is there is fire, I don't know about?", Qt::Key(key), &closed);
        // Checked first, so that a box that never opened is not reported as a key that failed.
        QVERIFY(seen.shown);
        QVERIFY2(closed, "the key did not close the box");
    }

    // Enter held on the round's button repeats as the box opens: the repeats leave it open.
    void aHeldKeyLeavesTheBoxOpen_data() { enterAndEscapeCloseTheBox_data(); }
    // Sends one press marked as a repeat, which must not close the box, and then an ordinary
    // press, which must. The second half shows that the box was listening to the key all along.
    void aHeldKeyLeavesTheBoxOpen() {
        QFETCH(int, key);
        QtPlatform platform(1);
        bool closed = false;
        platform.showMessage(QStringLiteral("Boss 6 will rethrow the other two dices."), [&closed] { closed = true; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box && QTest::qWaitForWindowExposed(box));
        // Keys go to the widget with the focus, or to the box itself if none has it.
        QWidget* target = box->focusWidget() ? box->focusWidget() : box;
        // The last argument marks the press as an automatic repeat, which QTest::keyClick cannot
        // do.
        QKeyEvent repeated(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &repeated);
        // Gives a close that is only posted or delayed the time to show itself.
        QTest::qWait(50);
        QVERIFY2(!closed && box->isVisible(), "a repeated key closed the box");
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY2(QTest::qWaitFor([&closed] { return closed; }, 3000), "a press of its own did not close the box");
    }

    // The screen here is 1600 pixels wide: half of it is wider than QMessageBox's own limit.
    void textWrapsAtHalfTheScreenWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("a line wider than 500 pixels but under half the screen") << 600 << false;
        QTest::newRow("a text wider than half the screen") << 2000 << true;
    }
    // A text just over 600 pixels must stay on one line, in a label wider than 600. One over 2000
    // must wrap to at least two lines, in a label of more than 740 and at most 800 pixels.
    void textWrapsAtHalfTheScreenWidth() {
        QFETCH(int, width);
        QFETCH(bool, wraps);
        const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
        // Both rows are chosen for a half of 800 pixels; on another screen they would prove
        // nothing, so the test stops here.
        QCOMPARE(half, 800);
        QtPlatform platform(1);
        bool closed = false;
        const SeenBox seen = showAndPress(platform, textWiderThan(width).toStdString(), Qt::Key_Return, &closed);
        QVERIFY(seen.labelWidth <= half);
        QCOMPARE(seen.labelHeight >= 2 * seen.lineHeight, wraps);
        // Lines break between words, so a wrapped label may fall short of the half by up to 60
        // pixels.
        QVERIFY(seen.labelWidth > (wraps ? half - 60 : width));
    }

    // A tooltip reaches a widget only while tooltips are on.
    void tooltipSwitch_data() {
        QTest::addColumn<QList<bool>>("switches");
        QTest::addColumn<int>("received");
        // With no switch made, tooltips are expected to be on.
        QTest::newRow("never switched") << QList<bool>{} << 1;
        QTest::newRow("off") << QList<bool>{false} << 0;
        QTest::newRow("off, then on") << QList<bool>{false, true} << 1;
        QTest::newRow("on, then off") << QList<bool>{true, false} << 0;
    }
    void tooltipSwitch() {
        QFETCH(QList<bool>, switches);
        QFETCH(int, received);
        QtPlatform platform(1);
        // The switches are made in order, so the last one decides.
        for (bool on : switches) platform.setTooltipsEnabled(on);
        TooltipCounter widget;
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        // sendEvent passes the event through the application's event filters before the widget, so
        // the counter sees only what they let by.
        QApplication::sendEvent(&widget, &tip);
        QCOMPARE(widget.tooltips, received);
    }

    // The message must name the path that was tried. The box is closed before the end, or it would
    // stay the active modal widget for later tests.
    void missingHelpFileGivesAMessageAndNoViewer() {
        QtPlatform platform(1, "/nowhere/pilvo-dice/help/contents.txt");
        platform.showHelp();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), QString("The help file /nowhere/pilvo-dice/help/contents.txt could not be found."));
        box->close();
        QCOMPARE(openedViewer(), nullptr);
    }

    // Making the platform must open nothing. After a close, asking again must show the same
    // viewer, not a second one, which comparing the pointers proves.
    void helpOpensOneViewerOnlyWhenAsked() {
        QtPlatform platform(1, PILVO_HELP_FILE);
        QCOMPARE(openedViewer(), nullptr);
        platform.showHelp();
        HelpViewer* viewer = openedViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->topicCount() > 0);
        viewer->close();
        platform.showHelp();
        QCOMPARE(openedViewer(), viewer);
        QVERIFY(viewer->isVisible());
    }

    // Two sources with one seed agree only while they are asked the same things in the same order,
    // so this also fails if the platform draws a number of its own in between.
    void randomFollowsTheSeededSource() {
        QtPlatform platform(1234);
        pilvo::RandomSource same(1234);
        for (int n : {6, 5, 4, 3, 6, 6, 5, 1000, 2, 6})
            QCOMPARE(platform.Random(n), same.Random(n));
    }

    // Last: it ends the application's event loop.
    void terminateEndsTheEventLoop() {
        QtPlatform platform(1);
        // Quitting has no effect before the event loop runs, so the call waits in a timer that
        // fires once exec has begun.
        QTimer::singleShot(0, [&] { platform.terminate(); });
        // If terminate does not end the loop, this does after three seconds, and the 99 fails the
        // comparison instead of leaving the test hanging.
        QTimer::singleShot(3000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
    }

private:
    // Counts the tooltip events that reach the widget itself, then handles them as any widget
    // does.
    class TooltipCounter : public QWidget {
    public:
        int tooltips = 0;

    protected:
        bool event(QEvent* event) override {
            if (event->type() == QEvent::ToolTip) ++tooltips;
            return QWidget::event(event);
        }
    };
};

// Written out instead of QTEST_MAIN because the display must be chosen in the environment before
// the QApplication is made.
int main(int argc, char* argv[]) {
    // A wide off-screen display, so that half its width is more than 500 pixels.
    QTemporaryFile screens;
    if (!screens.open()) return 1;
    screens.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 900,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The platform plugin opens the file by its name, so the text must have left the buffer by
    // then. The file is deleted when screens goes out of scope, after the application, which is
    // declared later.
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    QtPlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "qt_platform_test.moc"
