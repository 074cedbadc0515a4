// One palette object for equal colours: what lets the style's cached drawings serve many controls.
#include <QtTest>

#include "shared_palette.h"

// Passes two separately built but equal palettes through sharedPalette and expects one cache key
// for both, then checks that a different colour gets a key of its own.
class SharedPaletteTest : public QObject {
    Q_OBJECT
private slots:
    void equalColoursShareOneObject();
};

void SharedPaletteTest::equalColoursShareOneObject() {
    QPalette green(QColor(0, 128, 0));
    QPalette alsoGreen(QColor(0, 128, 0));
    alsoGreen.setCurrentColorGroup(QPalette::Disabled);
    QVERIFY(green.cacheKey() != alsoGreen.cacheKey());

    const QPalette first = sharedPalette(green);
    const QPalette second = sharedPalette(alsoGreen);
    QCOMPARE(second.cacheKey(), first.cacheKey());
    QVERIFY(second == alsoGreen);
    // Sharing must not cost the caller its current colour group, which palette equality ignores
    // and which differs here.
    QCOMPARE(second.currentColorGroup(), QPalette::Disabled);

    const QPalette red = sharedPalette(QPalette(Qt::red));
    QVERIFY(red.cacheKey() != first.cacheKey());
    QCOMPARE(red.color(QPalette::Button), QColor(Qt::red));
}

QTEST_MAIN(SharedPaletteTest)
#include "shared_palette_test.moc"
