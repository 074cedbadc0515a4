// The window in German: a round played with the German catalogue (po/de.po, compiled for the
// test), its texts checked against the translations as the .po file writes them, read here on
// their own rather than through the game's reader.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "catalogue_file.h"
#include "messages.h"
#include "shown_window.h"
#include "status_line.h"

using pilvo::testing::ShownWindow;

namespace {

// Turns the quoted part of a .po field into its text. A long text spans several quoted lines, so
// the insides of all the quotes are joined with nothing between them: "" then "Bank: " then
// "${money}" gives Bank: ${money}. Only the escapes for a line break and a quotation mark are
// undone.
QString unquoted(const QString& lines) {
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString text;
    for (auto match = quoted.globalMatch(lines); match.hasNext();) text += match.next().captured(1);
    return text.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\""), QLatin1String("\""));
}

// The German of an English text (in its context, if it has one), as po/de.po gives it.
QString german(const QString& english, const QString& context = {}) {
    // The file is read afresh on each call. A missing file, or a text without an entry, ends the
    // whole test program through qFatal, so that a caller never compares with a made-up text.
    QFile po(QStringLiteral(PILVO_GERMAN_PO));
    if (!po.open(QIODevice::ReadOnly)) qFatal("no %s", PILVO_GERMAN_PO);
    // Matches a keyword at the start of a line with all the quoted lines below it; comment lines
    // begin with # and so are passed over.
    static const QRegularExpression field(QStringLiteral("^(msgctxt|msgid|msgstr)((?:\\s*\"[^\\n]*\"\\n?)+)"),
                                          QRegularExpression::MultilineOption);
    // Entries are told apart by the blank line between them.
    for (const QString& entry : QString::fromUtf8(po.readAll()).split(QStringLiteral("\n\n"))) {
        QHash<QString, QString> fields;
        for (auto match = field.globalMatch(entry + u'\n'); match.hasNext();) {
            const auto m = match.next();
            fields[m.captured(1)] = unquoted(m.captured(2));
        }
        // An entry without a msgctxt yields a null string, which equals the default context.
        // "Even" asked for without a context therefore does not find the entry for "bet on the
        // total".
        if (fields.value(QStringLiteral("msgid")) == english && fields.value(QStringLiteral("msgctxt")) == context)
            return fields.value(QStringLiteral("msgstr"));
    }
    qFatal("no German for %s", qPrintable(english));
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { pilvo::useMessages(std::nullopt); }
    void playsARoundInGerman();
};

// Runs before the test function makes its window, so that the window is built with the catalogue
// in use. If the catalogue cannot be loaded, the test function is not run.
void LanguageTest::init() { QVERIFY(pilvo::testing::useCatalogueFile(QStringLiteral(PILVO_GERMAN_MO))); }

void LanguageTest::playsARoundInGerman() {
    ShownWindow w;
    auto text = [&w](const char* name) { return w.control<QLabel>(name)->text(); };
    auto* button = w.control<QPushButton>("Button1");
    QCOMPARE(button->text(), german("&Throw Dice"));
    QCOMPARE(text("Label1"), german("Total of Normal Dice"));
    QCOMPARE(text("lbank"), german("Bank: ${money}").replace(QLatin1String("{money}"), QLatin1String("50010")));
    QCOMPARE(w.window.menuBar()->actions().at(0)->text(), german("&Game"));
    // The item holds a rate after the name, so only its beginning is compared.
    QVERIFY(w.control<QComboBox>("Bet1")->itemText(0).startsWith(german("Even", "bet on the total")));

    pilvo::testing::queueFaces(w.platform, {2, 3, 5});
    QTest::mouseClick(button, Qt::LeftButton);
    auto* status = w.control<StatusLine>("Stat");
    QCOMPARE(status->text(), german("Click one of the dice to make it the boss"));
    // The key picks a die by its place, not its face: of 2, 3 and 5 the third is the 5, as the
    // status line then tells.
    ShownWindow::press(Qt::Key_3);
    QCOMPARE(status->text(), german("Boss 5 will reduce your gain or loss by a quarter.") + "  " + german("Press OK"));
    QCOMPARE(button->text(), german("Ok"));
    QTest::mouseClick(button, Qt::LeftButton);
    // (2, 3) pays -10 + 6 + 6, cut by a quarter to 1; then the next round's fee.
    const QString told = QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name);
    // The result is read from the status line's accessible name, as a screen reader would get it.
    // Only its beginning is checked, with the placeholders filled in by hand.
    QVERIFY2(told.startsWith(german("You won {money} in round {round}.")
                                 .replace(QLatin1String("{money}"), QLatin1String("$1"))
                                 .replace(QLatin1String("{round}"), QLatin1String("1"))),
             qPrintable(told));
    QCOMPARE(text("lround"), german("Round: {round}").replace(QLatin1String("{round}"), QLatin1String("2")));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
