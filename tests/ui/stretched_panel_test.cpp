// A wide button panel drawn narrow and stretched is the default style's own panel, pixel for
// pixel: for the round's button and the lists in every state they take, at the game's sizes and
// others, on a painter that stands the panel anywhere; and where the trick cannot give the same
// pixels, the style's own drawing is left alone.
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QtTest>
#include <memory>

#include "game_style.h"
#include "stretched_panel.h"

namespace {

// The panel as the style draws it onto the client's green, offset as inside a window. The style
// keeps its drawings keyed by size and state alone, not by style: each drawing starts afresh.
QImage panel(const QStyle& style, const QStyleOptionButton& option, QPoint at) {
    QPixmapCache::clear();
    QImage image(option.rect.size() + QSize(at.x() + 3, at.y() + 3), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 128, 64));
    QPainter painter(&image);
    painter.translate(at);
    style.drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, nullptr);
    return image;
}

QImage grabbed(QWidget& control, QStyle& style) {
    QPixmapCache::clear();
    control.setStyle(&style);
    return control.grab().toImage();
}

}  // namespace

class StretchedPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void samePixelsAsTheStyle_data();
    void samePixelsAsTheStyle();
    void sameButtonsAndLists();
    void leavesWhatItCannotCopy();

private:
    std::unique_ptr<QStyle> fusion_;
    std::unique_ptr<GameStyle> game_;
};

void StretchedPanelTest::initTestCase() {
    fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion_);
    game_ = std::make_unique<GameStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

void StretchedPanelTest::samePixelsAsTheStyle_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("features");
    const int enabled = QStyle::State_Enabled;
    const int focused = enabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    const struct {
        const char* name;
        int state;
        int features;
    } states[] = {
        {"enabled", enabled, 0},
        {"disabled", 0, 0},
        {"hovered", enabled | QStyle::State_MouseOver, 0},
        {"pressed", enabled | QStyle::State_Sunken, 0},
        {"checked", enabled | QStyle::State_On, 0},
        {"focused", focused, 0},
        {"default", enabled, QStyleOptionButton::DefaultButton},
        {"focused default", focused | QStyle::State_MouseOver, QStyleOptionButton::DefaultButton},
    };
    for (const QSize size : {QSize(457, 65), QSize(145, 21), QSize(148, 21), QSize(42, 21), QSize(300, 3)}) {
        for (const auto& s : states) {
            QTest::addRow("%dx%d %s", size.width(), size.height(), s.name) << size << s.state << s.features;
        }
    }
}

void StretchedPanelTest::samePixelsAsTheStyle() {
    QFETCH(QSize, size);
    QFETCH(int, state);
    QFETCH(int, features);
    QStyleOptionButton option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State(state);
    option.features = QStyleOptionButton::ButtonFeatures(features);
    option.palette = QApplication::palette();
    for (const QPoint at : {QPoint(0, 0), QPoint(32, 264), QPoint(7, 3)}) {
        const QImage own = panel(*fusion_, option, at);
        const QImage stretched = panel(*game_, option, at);
        QCOMPARE(stretched, own);
    }
    option.direction = Qt::RightToLeft;
    QCOMPARE(panel(*game_, option, {}), panel(*fusion_, option, {}));
}

// The controls as the window shows them: the style's lists draw their ground as a button panel.
void StretchedPanelTest::sameButtonsAndLists() {
    QPushButton button(QStringLiteral("Throw Dice"));
    button.resize(457, 65);
    QCOMPARE(grabbed(button, *game_), grabbed(button, *fusion_));
    button.setDown(true);
    QCOMPARE(grabbed(button, *game_), grabbed(button, *fusion_));

    QComboBox list;
    list.addItem(QStringLiteral("Prime Number       120%"));
    list.resize(145, 21);
    QCOMPARE(grabbed(list, *game_), grabbed(list, *fusion_));
    list.setEnabled(false);
    QCOMPARE(grabbed(list, *game_), grabbed(list, *fusion_));
}

void StretchedPanelTest::leavesWhatItCannotCopy() {
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 457, 65);
    option.state = QStyle::State_Enabled;
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // A scaled painter, where the style draws straight onto it.
    painter.scale(2, 2);
    QVERIFY(!drawStretchedPanel(*fusion_, &option, &painter, nullptr));
    painter.resetTransform();
    QVERIFY(drawStretchedPanel(*fusion_, &option, &painter, nullptr));
    // A flat button, a narrow one, another style's panel, and a panel of something not a button.
    option.features = QStyleOptionButton::Flat;
    QVERIFY(!drawStretchedPanel(*fusion_, &option, &painter, nullptr));
    option.features = {};
    option.rect.setWidth(30);
    QVERIFY(!drawStretchedPanel(*fusion_, &option, &painter, nullptr));
    option.rect.setWidth(457);
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    QVERIFY(!drawStretchedPanel(*windows, &option, &painter, nullptr));
    QStyleOption plain;
    plain.rect = option.rect;
    QVERIFY(!drawStretchedPanel(*fusion_, &plain, &painter, nullptr));
}

QTEST_MAIN(StretchedPanelTest)
#include "stretched_panel_test.moc"
