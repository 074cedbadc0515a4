// The help window: the help format on a small made-up help, then the game's own help as shipped.
#include <QAccessible>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "help_viewer.h"

namespace {

// Opening for writing empties an existing file, so a test can replace a topic that init() wrote.
// The folder must exist already. The file closes on return, so the text is on disk before a viewer
// reads it. A failed QVERIFY leaves only this function: the test is marked as failed but its
// caller runs on.
void writeFile(const QString& path, const QString& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// An empty title or empty keywords leave the whole tag out, which is how third.html comes to have
// neither. The texts go in unescaped, so keywords must not hold a double quote, while the body may
// carry markup.
QString topicHtml(const QString& title, const QString& keywords, const QString& body) {
    QString head;
    if (!title.isEmpty()) head += "<title>" + title + "</title>";
    if (!keywords.isEmpty()) head += "<meta name=\"keywords\" content=\"" + keywords + "\">";
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) result << list->item(i)->text();
    return result;
}

}  // namespace

// The tests down to the link test work on viewer_, which init() loads with the made-up help. Tests
// that need a language, a failing load or the shipped help make a viewer of their own.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The folder is shared by the whole run, so the
    // topics are written afresh each time, which undoes a test's change to first.html, and a new
    // viewer starts without any selection or typed text left over.
    void init() {
        QVERIFY(dir_.isValid());
        // The list holds a comment, a blank line, a name with blanks around it and a file that
        // does not exist. Three topics must remain: first.html is 0, second.html is 1 and
        // third.html is 2.
        writeFile(dir_.filePath("contents.txt"),
                  "# topics\nfirst.html\n\n  second.html  \nmissing.html\nthird.html\n");
        writeFile(dir_.filePath("first.html"),
                  topicHtml("First topic", "apple, shared", "<p>Red fruit grows here.</p>"));
        writeFile(dir_.filePath("second.html"),
                  topicHtml("Second topic", "banana, Shared",
                            "<p>Yellow fruit and red berries. <a href=\"first.html\">First</a></p>"));
        writeFile(dir_.filePath("third.html"), topicHtml({}, {}, "<p>Plain words.</p>"));
        viewer_ = std::make_unique<HelpViewer>();
        QVERIFY(viewer_->load(dir_.filePath("contents.txt")));
    }

    void contentsListTheReadableTopicsInOrder() {
        QCOMPARE(viewer_->topicCount(), 3);
        // The third topic has no title, so its file name stands in. The missing file takes no
        // number, or third.html would be 3.
        QCOMPARE(texts(list("contents")), (QStringList{"First topic", "Second topic", "third.html"}));
        QCOMPARE(viewer_->currentTopic(), 0);
        list("contents")->setCurrentRow(2);
        QCOMPARE(viewer_->currentTopic(), 2);
    }

    void indexNamesTheTopicOfASharedKeyword() {
        // The two spellings differ only in case, and that is enough for both to be followed by
        // their topic's title, while a keyword of a single topic stands alone. The order ignores
        // case too: sorted by character code, "Shared" would come before "apple".
        QCOMPARE(texts(list("index")), (QStringList{"apple", "banana", "shared \u2014 First topic",
                                                    "Shared \u2014 Second topic"}));
    }

    void typingInTheIndexJumpsToTheKeywordAndItsTopic_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("topic");
        // The one row that changes the topic, from 0 to 1. In the other two the topic stays 0 and
        // the selected entry is what tells.
        QTest::newRow("ban") << "ban" << "banana" << 1;
        // Capitals find the lower-case keyword, and of the two shared entries the first is taken.
        QTest::newRow("SH") << "SH" << "shared \u2014 First topic" << 0;
        QTest::newRow("no match stays") << "zebra" << "apple" << 0;
    }
    void typingInTheIndexJumpsToTheKeywordAndItsTopic() {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(int, topic);
        // Fixes the starting entry, "apple" of topic 0, which the row without a match must still
        // find selected after typing.
        list("index")->setCurrentRow(0);
        QTest::keyClicks(edit("indexEdit"), typed);
        QCOMPARE(list("index")->currentItem()->text(), entry);
        QCOMPARE(viewer_->currentTopic(), topic);
    }

    void searchFindsTopicsHoldingEveryWord_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("one word in two topics") << "red" << QStringList{"First topic", "Second topic"};
        QTest::newRow("any case") << "FRUIT" << QStringList{"First topic", "Second topic"};
        // Both topics hold "red" but only the second holds "yellow" as well, so a search for
        // either word would wrongly give two.
        QTest::newRow("every word must be there") << "red yellow" << QStringList{"Second topic"};
        QTest::newRow("a topic without a title") << "plain" << QStringList{"third.html"};
        // The second topic has a link, so "href" is in its file though not in the text a reader
        // sees.
        QTest::newRow("markup is not text") << "href" << QStringList{};
        QTest::newRow("nothing typed") << "" << QStringList{};
    }
    void searchFindsTopicsHoldingEveryWord() {
        QFETCH(QString, words);
        QFETCH(QStringList, found);
        QTest::keyClicks(edit("searchEdit"), words);
        QCOMPARE(texts(list("searchResults")), found);
    }

    void enterInTheSearchShowsTheFirstTopicFound() {
        // Starts on the third topic, so that arriving at topic 1 can only come from the Enter
        // key's work.
        list("contents")->setCurrentRow(2);
        QTest::keyClicks(edit("searchEdit"), "yellow");
        QTest::keyClick(edit("searchEdit"), Qt::Key_Return);
        QCOMPARE(viewer_->currentTopic(), 1);
        // The word found is selected on the page, with the page's own capital rather than as it
        // was typed.
        QCOMPARE(page()->textCursor().selectedText(), QString("Yellow"));
    }

    void followingALinkMovesTheContentsSelection() {
        // Leaves topic 0 first, otherwise the checks would hold without the link doing anything.
        viewer_->showTopic(1);
        page()->setSource(QUrl::fromLocalFile(dir_.filePath("first.html")));  // as a followed link
        QCOMPARE(viewer_->currentTopic(), 0);
        QCOMPARE(list("contents")->currentRow(), 0);
    }

    // A language's folder holds the topics translated so far; the others stay English.
    void aLanguageReadsItsTranslatedTopics() {
        // writeFile() does not make folders, so the language's folder has to be there first.
        QVERIFY(QDir(dir_.path()).mkpath("de"));
        writeFile(dir_.filePath("de/second.html"), topicHtml("Zweites Thema", "Banane", "<p>Gelbe Frucht.</p>"));
        HelpViewer viewer;
        QVERIFY(viewer.load(dir_.filePath("contents.txt"), "de"));
        QCOMPARE(viewer.topicTitle(0), QString("First topic"));
        QCOMPARE(viewer.topicTitle(1), QString("Zweites Thema"));
        // The word stands only in the German text, so finding it shows that the search reads the
        // translation and not just its title.
        QTest::keyClicks(viewer.findChild<QLineEdit*>("searchEdit"), "gelbe");
        QCOMPARE(texts(viewer.findChild<QListWidget*>("searchResults")), QStringList{"Zweites Thema"});
    }

    void aMissingContentsFileDoesNotLoad() {
        HelpViewer viewer;
        QVERIFY(!viewer.load(dir_.filePath("nothing-here.txt")));
        QCOMPARE(viewer.topicCount(), 0);
    }

    // The game's own help: every topic has a title and keywords, and every link leads to a topic.
    void shippedHelpIsComplete() {
        HelpViewer viewer;
        QVERIFY(viewer.load(PILVO_HELP_FILE));
        QVERIFY(viewer.topicCount() >= 8);
        const QDir helpDir = QFileInfo(PILVO_HELP_FILE).dir();
        const QRegularExpression link("href=\"([^\"]+)\"");
        for (int t = 0; t < viewer.topicCount(); ++t) {
            // A topic without a title is listed under its file name, so a title ending in .html
            // gives a forgotten one away.
            QVERIFY2(!viewer.topicTitle(t).endsWith(".html"), qPrintable(viewer.topicTitle(t)));
            viewer.showTopic(t);
            // The page's source tells which file was shown, and the checks below read that file's
            // markup, as the page itself no longer has it in its original form.
            const QString path = viewer.findChild<QTextBrowser*>("page")->source().toLocalFile();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            QVERIFY2(html.contains("<meta name=\"keywords\""), qPrintable(path));
            // Each link is looked up as a file name relative to the help folder, so a web address
            // or a name followed by a # part would not pass.
            for (const auto& match : link.globalMatch(html))
                QVERIFY2(helpDir.exists(match.captured(1)), qPrintable(path + ": " + match.captured(1)));
        }
    }

    void shippedHelpAnswersThePlayersQuestions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("title");
        // An empty language reads the help without any translation. The titles are written out in
        // full, so renaming a shipped topic means changing its row here.
        QTest::newRow("boss") << "" << "boss effects" << "The boss and its effects";
        QTest::newRow("fee") << "" << "fee" << "Levels, the fee, winning and losing";
        QTest::newRow("mood") << "" << "mood" << "Why the rates change";
        QTest::newRow("Alt+T") << "" << "Alt+T" << "Playing with the keyboard";
        QTest::newRow("Dice Values =") << "" << "Dice Values =" << "Bets on both dice";
        QTest::newRow("German Alt+W") << "de" << "Alt+W" << "Spielen mit der Tastatur";
        QTest::newRow("Finnish boss") << "fi" << "pomo" << "Pomo ja sen vaikutukset";
    }
    void shippedHelpAnswersThePlayersQuestions() {
        QFETCH(QString, language);
        QFETCH(QString, keyword);
        QFETCH(QString, title);
        HelpViewer viewer;
        QVERIFY(viewer.load(PILVO_HELP_FILE, language));
        QTest::keyClicks(viewer.findChild<QLineEdit*>("indexEdit"), keyword);
        // The index must jump straight to the topic. The search below only has to list it among
        // its results, as other topics may hold the same words.
        QCOMPARE(viewer.topicTitle(viewer.currentTopic()), title);
        QTest::keyClicks(viewer.findChild<QLineEdit*>("searchEdit"), keyword);
        QVERIFY(texts(viewer.findChild<QListWidget*>("searchResults")).contains(title));
    }

    // Assistive technology finds a titled dialog, and reads each shipped topic as the plain text
    // shown, tables included, without the characters that mark where a table starts and ends.
    void screenReadersFindADialogAndReadCleanText() {
        HelpViewer viewer;
        QVERIFY(viewer.load(PILVO_HELP_FILE));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&viewer);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Help Topics"));
        auto* page = viewer.findChild<QTextBrowser*>("page");
        QCOMPARE(QAccessible::queryAccessibleInterface(page)->role(), QAccessible::Document);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
        QVERIFY(text);
        int tables = 0;
        for (int t = 0; t < viewer.topicCount(); ++t) {
            viewer.showTopic(t);
            // U+FDD0 is the character Qt puts in a document's raw text where a table or frame
            // starts. This counts topics that have one, not the tables themselves.
            tables += page->document()->toRawText().contains(QChar(0xfdd0)) ? 1 : 0;
            const QString read = text->text(0, text->characterCount());
            QCOMPARE(read, page->document()->toPlainText());
            int start = -1, end = -1;
            // Where the topic has no "boss" the offset is -1, and the word is compared only if a
            // start was reported. The start is the first character and the end is one past the
            // last, so 10 and 14 mean four characters.
            const QString word = text->textAtOffset(static_cast<int>(read.indexOf(QStringLiteral("boss"))),
                                                    QAccessible::WordBoundary, &start, &end);
            if (start >= 0) QCOMPARE(word, read.mid(start, end - start));
        }
        // Without a topic holding a table, the comparison with the plain text would say nothing
        // about the table marks.
        QVERIFY2(tables > 0, "some topic shows a table");
    }

    // A screen reader moving the caret down a paragraph the page wraps reads each shown line once:
    // the lines one after another make up the paragraph, its line break ending the last.
    void aWrappedParagraphReadsLineByLine() {
        // The sentence has 32 characters, so twelve of them make a paragraph far too long for one
        // line of the narrow window below. The second paragraph marks where the reading has to
        // stop.
        writeFile(dir_.filePath("first.html"),
                  topicHtml("First topic", "apple", "<p>" + QString("Red fruit grows here and there. ").repeated(12) +
                                                        "</p><p>Next.</p>"));
        // The viewer from init() was loaded before the file changed, so a new one takes its place,
        // and page() then finds the new one's page.
        viewer_ = std::make_unique<HelpViewer>();
        QVERIFY(viewer_->load(dir_.filePath("contents.txt")));
        viewer_->resize(400, 300);
        viewer_->show();
        viewer_->showTopic(0);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page())->textInterface();
        const QString all = text->text(0, text->characterCount());
        const int paragraph = static_cast<int>(all.indexOf(QStringLiteral("Red fruit")));
        QStringList lines;
        int start = -1, end = -1;
        QString line = text->textAtOffset(paragraph, QAccessible::LineBoundary, &start, &end);
        // Ends at the line of the next paragraph, whose start is then left in start for the last
        // check. The limit of 1000 keeps the test from running for ever if the reading stops
        // moving on.
        while (!line.contains(QStringLiteral("Next")) && lines.size() < 1000) {
            lines << line;
            // The old line's start goes in as the offset and the new line's start comes out in the
            // same variable, so each round moves on by one line.
            line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
        }
        // A paragraph shown on a single line would pass the checks below without testing any
        // wrapping.
        QVERIFY2(lines.size() > 3, qPrintable(QString::number(lines.size())));
        const QString read = lines.join(QString());
        // A line skipped or read twice would shift the joined text against the page's own.
        QCOMPARE(read, all.mid(paragraph, read.size()));
        // Lines that end through wrapping carry no line break, so the only one belongs to the
        // paragraph's end. The message makes it visible as <NL>.
        QVERIFY2(read.endsWith(QChar(0x0a)) && read.count(QChar(0x0a)) == 1, qPrintable(QString(read).replace(QChar(0x0a), "<NL>").right(60)));
        int beforeStart = -1, beforeEnd = -1;
        // Going back from the next paragraph must give the same last line, its line break
        // included, as going forward did.
        QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &beforeStart, &beforeEnd), lines.last());
    }

private:
    // Made once with the test object and deleted with it. The viewer is declared after the folder
    // and so is destroyed before it.
    QTemporaryDir dir_;
    std::unique_ptr<HelpViewer> viewer_;

    // These find the viewer's parts by object name and give null for an unknown one, so renaming a
    // part in the viewer breaks the tests here. They look in viewer_ only, which is why tests with
    // a local viewer call findChild themselves.
    QListWidget* list(const char* name) const { return viewer_->findChild<QListWidget*>(name); }
    QLineEdit* edit(const char* name) const { return viewer_->findChild<QLineEdit*>(name); }
    QTextBrowser* page() const { return viewer_->findChild<QTextBrowser*>("page"); }
};

// Makes the application object the widgets need, then runs the tests. The include after it brings
// in the code moc generates for a Q_OBJECT class defined in a source file, so it has to follow the
// class.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
