// The bet lists' two columns: open, every rate starts where the widest name and its blanks end, so
// that the widest entry looks as it is given and the others line up with it; closed, an entry that
// fits is shown as given, and one that does not keeps its rate whole.
#include <QAbstractItemView>
#include <QtTest>

#include "bet_list.h"
#include "window_layout.h"

namespace {

// Where a shown entry's rate starts, in pixels.
qreal rateAt(const QString& shown, const QString& rate, const QFont& font) {
    return QFontMetricsF(font).horizontalAdvance(shown.chopped(rate.size()));
}

}  // namespace

class BetListTest : public QObject {
    Q_OBJECT
private slots:
    void openListLinesUpTheRates();
    void closedListShowsTheEntryOrKeepsTheRate();
    void openListIsWideEnoughForItsEntries();
    void showsTheEntriesOfEachView();
};

// The English list on the total, with the blanks the game gives its names.
const QStringList kTotals{
    "Even               100%", "Odd                100%", "Below 7            120%", "Above 7            120%",
    "5,6,7,8 or 9       75%",   "2,3,4,10,11 or 12  150%", "5,6,7,10,11 or 12  86%", "2,3,4,7,8, or 9    86%",
    "Prime Number       120%",  "Total =            300%",
};

void BetListTest::openListLinesUpTheRates() {
    BetList list;
    list.setFont(window_layout::windowFont());
    list.setEntries(kTotals);
    list.show();
    list.showPopup();
    const QFont font = list.view()->font();
    // Where the rate of the widest entry, as given, starts in this font ("Prime Number" in DejaVu).
    qreal widest = 0;
    for (const QString& entry : kTotals)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(entry.left(entry.lastIndexOf(' ') + 1)));
    for (int i = 0; i < list.count(); ++i) {
        const QString rate = kTotals[i].section(' ', -1);
        QVERIFY2(qAbs(rateAt(list.itemText(i), rate, font) - widest) <= 1.0, qPrintable(list.itemText(i)));
        QCOMPARE(list.itemText(i).simplified(), kTotals[i].simplified());
    }
    QCOMPARE(list.entries(), kTotals);
}

void BetListTest::closedListShowsTheEntryOrKeepsTheRate() {
    BetList list;
    list.setFont(window_layout::windowFont());
    list.resize(145, 21);
    list.setEntries(kTotals);
    QCOMPARE(list.closedText(), kTotals[0]);
    list.setEntries({"A name far too long to be shown whole in a closed list 300%", "Short  1%"});
    QVERIFY(list.closedText().endsWith(QString::fromUtf8("\u2026 300%")));
}

void BetListTest::openListIsWideEnoughForItsEntries() {
    BetList list;
    list.setFont(window_layout::windowFont());
    list.resize(145, 21);
    list.setEntries({QString::fromUtf8("[Ñöñ-çöñšéçûţîṽé ~~~~]     69%"), "Same  300%"});
    list.show();
    list.showPopup();
    QAbstractItemView* view = list.view();
    QTRY_VERIFY(view->isVisible());
    QVERIFY(view->viewport()->width() > QFontMetrics(view->font()).horizontalAdvance(list.itemText(0)));
}

// A view shows its entries whatever was shown before it: the game's view again after entries set
// otherwise, and a view whose rates moved.
void BetListTest::showsTheEntriesOfEachView() {
    pilvo::ListModel first;
    first.items = {"Even               100%", "Odd                100%"};
    first.selected = 1;
    pilvo::ListModel moved = first;
    moved.items[0] = "Even               96%";
    BetList list;
    const std::vector<std::pair<const pilvo::ListModel*, QStringList>> shown{
        {&first, {}}, {&first, {"Other  1%"}}, {&moved, {}}, {&first, {}}};
    for (const auto& [model, setBefore] : shown) {
        if (!setBefore.isEmpty()) list.setEntries(setBefore);
        list.showModel(*model);
        QStringList expected;
        for (const std::string& item : model->items) expected << QString::fromStdString(item);
        QCOMPARE(list.entries(), expected);
        QCOMPARE(list.currentIndex(), model->selected);
    }
}

QTEST_MAIN(BetListTest)
#include "bet_list_test.moc"
