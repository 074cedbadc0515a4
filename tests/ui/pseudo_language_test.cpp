// The window in a pseudo-language, every text 40 % longer and accented (tools/i18n_pseudo.py):
// every text shows whole, neither cut off by its own control nor covered by another, as the window
// opens, with every expected-value field and its caption shown, and with each boss of a round
// under way. A closed list keeps its rate whole, shortening a name too long for it; open, it shows
// the name whole.
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "bet_list.h"
#include "catalogue_file.h"
#include "messages.h"
#include "shown_window.h"
#include "status_line.h"

using pilvo::testing::ShownWindow;

namespace {

// Lists every text that does not show whole, each with its control's name, so that an empty list
// means the window is in order and a failure says where to look. Only direct children of the
// button's parent are compared, in the same coordinates.
QStringList textsCut(const ShownWindow& w) {
    QStringList cut;
    QWidget* client = w.control("Button1")->parentWidget();
    const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QLabel* label : client->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = label->text().split('\n');
        // A label must hold all its lines in height and its widest line in width: three lines of
        // 16 pixels need a label at least 48 high.
        bool fits = metrics.height() * lines.size() <= label->height();
        for (const QString& line : lines) fits = fits && metrics.horizontalAdvance(line) <= label->width();
        if (!fits || !client->rect().contains(label->geometry())) cut << label->objectName() + ": " + label->text();
        for (QWidget* other : controls) {
            // Two visible labels that overlap are both reported, once from each side.
            if (other != label && other->isVisible() && other->geometry().intersects(label->geometry()))
                cut << label->objectName() + " covers " + other->objectName();
        }
    }
    auto* button = w.control<QPushButton>("Button1");
    // The & marks the access letter and is not drawn, so it is left out of the width. Eight pixels
    // of the button, and of the status line below, are kept free of text.
    if (button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) > button->width() - 8)
        cut << "Button1: " + button->text();
    auto* status = w.control<StatusLine>("Stat");
    if (status->fontMetrics().horizontalAdvance(status->text()) > status->width() - 8) cut << "Stat: " + status->text();
    for (int c = 1; c <= 3; ++c) {
        auto* list = w.control<BetList>(QStringLiteral("Bet%1").arg(c));
        QStyleOptionComboBox option;
        option.initFrom(list);
        // The style tells which part of the closed list is left for text beside its arrow.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        // The rate is what follows the entry's last blank: "100%" in "Even     100%".
        const QString rate = list->entries().at(list->currentIndex()).section(' ', -1);
        // The blank asked for before the rate also catches a shortened name that runs into it.
        if (list->fontMetrics().horizontalAdvance(list->closedText()) > field.width() || !list->closedText().endsWith(' ' + rate))
            cut << list->objectName() + ": " + list->closedText();
    }
    const QList<QAction*> menus = w.window.menuBar()->actions();
    if (w.window.menuBar()->actionGeometry(menus.last()).right() > w.window.menuBar()->width()) cut << "the menu bar";
    return cut;
}

}  // namespace

class PseudoLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { pilvo::useMessages(std::nullopt); }
    void everyTextShowsWhole();
};

void PseudoLanguageTest::init() { QVERIFY(pilvo::testing::useCatalogueFile(QStringLiteral(PILVO_PSEUDO_MO))); }

void PseudoLanguageTest::everyTextShowsWhole() {
    ShownWindow w;
    // Without this check the test could pass on the shorter English texts, whose caption begins
    // with & and no bracket.
    QVERIFY(w.control<QPushButton>("Button1")->text().startsWith("[&"));  // the pseudo-language is in use
    QVERIFY2(textsCut(w).isEmpty(), qPrintable(textsCut(w).join(" | ")));
    for (int c = 1; c <= 3; ++c) {
        auto* list = w.control<QComboBox>(QStringLiteral("Bet%1").arg(c));
        list->setCurrentIndex(9);
        // Setting the index from code does not send activated, which Qt keeps for a choice by the
        // user, so it is sent by hand.
        emit list->activated(9);
    }
    QVERIFY(w.control("Value3b")->isVisible());
    QVERIFY2(textsCut(w).isEmpty(), qPrintable(textsCut(w).join(" | ")));
    for (int boss = 1; boss <= 6; ++boss) {
        // The first die is the boss to be and the other two always differ from each other: boss 1
        // comes with 2 and 3, boss 4 with 1 and 2. Key 1 then picks the first die.
        pilvo::testing::queueFaces(w.platform, {boss, boss == 1 ? 2 : 1, boss == 1 ? 3 : 2});
        QTest::mouseClick(w.control<QPushButton>("Button1"), Qt::LeftButton);
        ShownWindow::press(Qt::Key_1);
        QVERIFY2(textsCut(w).isEmpty(), qPrintable(QStringLiteral("boss %1: ").arg(boss) + textsCut(w).join(" | ")));
        // Ends the round, so that the next pass can throw again.
        QTest::mouseClick(w.control<QPushButton>("Button1"), Qt::LeftButton);
    }
}

QTEST_MAIN(PseudoLanguageTest)
#include "pseudo_language_test.moc"
