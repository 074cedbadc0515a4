// The die: its pictures, the boss's colour, a disabled die drawn like an enabled one, clicks and
// what assistive technology is told and may do.
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

#include "die_widget.h"

namespace {

// Shows the model in the die, then draws the die into an image of its size times the scale, so
// scale 2 turns 66 by 66 into 132 by 132 pixels. The device pixel ratio must be set before the
// drawing, so that the die still paints in its own 66 by 66 coordinates. The die keeps the model
// afterwards, and a test can go on to ask it about its state.
QImage picture(DieWidget& die, const pilvo::DieModel& model, qreal scale = 1) {
    die.showModel(model);
    QImage image(die.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    die.render(&image);
    return image;
}

// A die of the game's view, with the description the game gives it.
pilvo::DieModel model(int face, bool boss = false, bool enabled = true) {
    pilvo::DieModel die;
    die.face = face;
    die.colour = boss ? pilvo::kBlue : pilvo::kGreen;
    die.enabled = enabled;
    // Gives "Face 5" or "Face 5, boss", the very texts the assistive technology rows expect.
    die.description = "Face " + std::to_string(face) + (boss ? ", boss" : "");
    return die;
}

}  // namespace

// QtTest runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the test it is named after, which then runs once per row. Each test makes its own die, so no
// state passes between them.
class DieWidgetTest : public QObject {
    Q_OBJECT
private slots:
    void disabledLooksEnabled_data();
    void disabledLooksEnabled();
    void everyFaceHasItsOwnPicture();
    void pictureSitsOnTheDieColour_data();
    void pictureSitsOnTheDieColour();
    void sharpOnDenseScreens();
    void pressIsIgnoredWhenDisabled_data();
    void pressIsIgnoredWhenDisabled();
    void toldToAssistiveTechnology_data();
    void toldToAssistiveTechnology();
};

void DieWidgetTest::disabledLooksEnabled_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("boss");
    for (int face = 1; face <= 6; ++face) {
        // Each face gets a plain and a boss row, twelve in all, since the two are drawn in
        // different colours.
        QTest::addRow("face %d", face) << face << false;
        QTest::addRow("face %d, boss", face) << face << true;
    }
}

void DieWidgetTest::disabledLooksEnabled() {
    QFETCH(int, face);
    QFETCH(bool, boss);
    DieWidget die;
    const QImage enabled = picture(die, model(face, boss, true));
    const QImage disabled = picture(die, model(face, boss, false));
    // The disabled model was shown last, so this proves the die really was disabled. Without it
    // the pictures could match merely because the flag never reached the widget.
    QVERIFY(!die.isEnabled());
    QCOMPARE(disabled, enabled);
}

void DieWidgetTest::everyFaceHasItsOwnPicture() {
    DieWidget die;
    QList<QImage> pictures;
    for (int face = 1; face <= 6; ++face) {
        const QImage image = picture(die, model(face));
        // Each picture is compared with those of the faces before it, so all fifteen pairs are
        // covered, and the message names the later face of an equal pair.
        QVERIFY2(!pictures.contains(image), qPrintable(QString::number(face)));
        pictures << image;
    }
}

void DieWidgetTest::pictureSitsOnTheDieColour_data() {
    QTest::addColumn<bool>("boss");
    QTest::addColumn<QColor>("colour");
    // The colours are spelt out as numbers rather than taken from the constants model() uses, so
    // the drawn pixels are checked against fixed values.
    QTest::newRow("normal") << false << QColor(0, 128, 0);
    QTest::newRow("boss") << true << QColor(0, 0, 255);
}

void DieWidgetTest::pictureSitsOnTheDieColour() {
    QFETCH(bool, boss);
    QFETCH(QColor, colour);
    DieWidget die;
    // The loop below counts on this size: 0 and 65 are the first and last pixel of a 66-pixel
    // side.
    QCOMPARE(die.size(), QSize(66, 66));
    const QImage image = picture(die, model(3, boss));
    // The one-pixel margin around the picture is all the die's colour.
    for (int i = 0; i < 66; ++i) {
        // One point on each of the top, bottom, left and right edges.
        for (QPoint edge : {QPoint(i, 0), QPoint(i, 65), QPoint(0, i), QPoint(65, i)})
            QCOMPARE(image.pixelColor(edge), colour);
    }
    // The die itself is white, with black pips.
    int white = 0, black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pure white and pure black are counted, so blended pixels at the rim of a pip
            // add to neither.
            white += image.pixelColor(x, y) == Qt::white;
            black += image.pixelColor(x, y) == Qt::black;
        }
    }
    // The limits are loose on purpose of size: 400 is under a tenth of the 4356 pixels.
    QVERIFY(white > 400);
    QVERIFY(black > 20);
}

// Drawn at twice the density the picture has twice the pixels, not a blown-up copy of the small one.
void DieWidgetTest::sharpOnDenseScreens() {
    DieWidget die;
    const QImage sharp = picture(die, model(5), 2);
    // Scaling without smoothing repeats each pixel as a 2 by 2 block, which is how a stretched
    // small picture would look.
    const QImage blownUp = picture(die, model(5), 1).scaled(sharp.size());
    QCOMPARE(sharp.size(), QSize(132, 132));
    QVERIFY(sharp != blownUp);
}

void DieWidgetTest::pressIsIgnoredWhenDisabled_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void DieWidgetTest::pressIsIgnoredWhenDisabled() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    DieWidget die;
    die.showModel(model(2, false, enabled));
    QSignalSpy clicked(&die, &DieWidget::clicked);
    QTest::mouseClick(&die, Qt::LeftButton);
    QCOMPARE(clicked.count(), clicks);
    // The second press comes through the accessibility interface, which does not pass through
    // mouse events and so has to respect the disabled state too.
    QAccessible::queryAccessibleInterface(&die)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The spy keeps counting over both presses: 1 + 1 = 2 when enabled, 0 when disabled.
    QCOMPARE(clicked.count(), 2 * clicks);
    QCOMPARE(die.focusPolicy(), Qt::NoFocus);
}

void DieWidgetTest::toldToAssistiveTechnology_data() {
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("boss");
    QTest::addColumn<QString>("description");
    QTest::newRow("normal") << 5 << false << "Face 5";
    QTest::newRow("boss") << 5 << true << "Face 5, boss";
    QTest::newRow("boss showing 1") << 1 << true << "Face 1, boss";
}

void DieWidgetTest::toldToAssistiveTechnology() {
    QFETCH(int, face);
    QFETCH(bool, boss);
    QFETCH(QString, description);
    DieWidget die;
    // The name is set before the model is shown, so the check below also proves that showing a
    // model leaves the name alone.
    die.setAccessibleName(QStringLiteral("Dice Two"));
    die.showModel(model(face, boss));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&die);
    // Stops here on null, as the lines below use the pointer.
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Dice Two"));
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QVERIFY(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
}

QTEST_MAIN(DieWidgetTest)
#include "die_widget_test.moc"
