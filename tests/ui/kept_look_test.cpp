// The lists, the amounts, the button and the status line keep a look they show again as a picture:
// the picture must be the control exactly as its class paints it, on the window's colour behind it.
#include <QtTest>

#include "bet_list.h"
#include "game_button.h"
#include "kept_look.h"
#include "spin_field_widget.h"
#include "status_line.h"
#include "window_layout.h"

class KeptLookTest : public QObject {
    Q_OBJECT
private slots:
    void aLookShownAgainIsTheSame();
    void thePicturesKeptStayWithinAMegabyte();
};

// A green window, as the game's, holding one of each kept control, one of the lists disabled.
// It is never shown, so that nothing but the grabs below paints it. As the game makes its window,
// it is made under the window's font as the application's, which is then put back: a control's
// font then holds nothing set of its own, and a painter that only took what a font sets would
// draw in the application's.
void KeptLookTest::aLookShownAgainIsTheSame() {
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(window_layout::windowFont());
    QWidget window;
    window.setFont(window_layout::windowFont());
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0, 128, 0));
    window.setPalette(green);
    window.setAutoFillBackground(true);
    window.resize(400, 150);
    for (bool enabled : {true, false}) {
        auto* list = new BetList(&window);
        list->setEntries({"Even               100%", "Odd                100%"});
        list->setGeometry(10, enabled ? 10 : 40, 145, 21);
        list->setEnabled(enabled);
    }
    (new GameButton(QStringLiteral("&Throw Dice"), &window))->setGeometry(170, 10, 100, 30);
    (new SpinFieldWidget([](const pilvo::PlayerInput&) {}, &window))->setGeometry(170, 60, 80, 21);
    auto* status = new StatusLine(&window);
    status->setGeometry(0, 120, 400, 22);
    status->setText(QStringLiteral("Click one of the dice to make it the boss"));
    QApplication::setFont(applicationFont);

    // Painted as each class paints itself, then each look seen again and kept, then from the pictures.
    const QImage painted = window.grab().toImage();
    const QImage kept = window.grab().toImage();
    const QImage fromPictures = window.grab().toImage();
    QCOMPARE(kept, painted);
    QCOMPARE(fromPictures, painted);
}

// A list's text changes with the rates, round after round: each look shown twice is kept, yet the
// pictures of a long game's looks must not pile up.
void KeptLookTest::thePicturesKeptStayWithinAMegabyte() {
    QWidget window;
    window.resize(400, 60);
    auto* list = new BetList(&window);
    list->setGeometry(10, 10, 300, 40);
    for (int rate = 0; rate < 400; ++rate) {
        list->setEntries({QStringLiteral("Even %1%").arg(rate)});
        window.grab();
        window.grab();
    }
    QVERIFY(KeptLook::keptKilobytes() > 0);
    QVERIFY2(KeptLook::keptKilobytes() <= 1024, qPrintable(QString::number(KeptLook::keptKilobytes())));
}

QTEST_MAIN(KeptLookTest)
#include "kept_look_test.moc"
