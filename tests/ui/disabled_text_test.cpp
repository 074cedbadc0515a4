// A disabled bet stays readable: under the game's style the text of a disabled list and of a
// disabled field keeps at least 4.5:1 against its ground (WCAG's least for text), measured on the
// drawn pixels, and is still lighter than the text of one that takes input.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "game_style.h"

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in a drawn control: its most frequent colour inside the frame is the
// ground, the text the colour farthest from it (the core of a glyph).
double textContrast(QWidget& control) {
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QMap<QRgb, int> counts;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() / 2; ++x) ++counts[image.pixel(x, y)];
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    double most = 1;
    for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it) most = std::max(most, contrast(*it, ground));
    return most;
}

}  // namespace

class DisabledTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new GameStyle); }
    void readableYetLighter_data();
    void readableYetLighter();
};

void DisabledTextTest::readableYetLighter_data() {
    QTest::addColumn<bool>("list");
    QTest::newRow("bet list") << true;
    QTest::newRow("amount field") << false;
}

void DisabledTextTest::readableYetLighter() {
    QFETCH(bool, list);
    auto make = [&]() -> std::unique_ptr<QWidget> {
        if (list) {
            auto combo = std::make_unique<QComboBox>();
            combo->addItem(QStringLiteral("Different       60%"));
            return combo;
        }
        return std::make_unique<QLineEdit>(QStringLiteral("2000"));
    };
    const auto enabled = make();
    const auto disabled = make();
    disabled->setEnabled(false);
    for (QWidget* control : {enabled.get(), disabled.get()}) control->resize(145, 21);
    const double readable = textContrast(*disabled);
    QVERIFY2(readable >= 4.5, qPrintable(QStringLiteral("disabled text at %1:1").arg(readable)));
    QVERIFY2(readable < textContrast(*enabled), "disabled text looks like enabled text");
}

QTEST_MAIN(DisabledTextTest)
#include "disabled_text_test.moc"
