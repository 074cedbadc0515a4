// The help window: reads the topics, lists them, indexes their keywords and searches their text.
#include "help_viewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "help_accessible.h"
#include "messages.h"
#include "window_layout.h"

namespace {

// The viewer's own texts, in the player's language.
QString uiText(const char* english) { return window_layout::qs(pilvo::tr(english)); }

// Holds an item's index into topics_. All three lists use it, so showItemTopic() can serve them
// all.
constexpr int kTopicRole = Qt::UserRole;

// An empty result may also come from an empty file; only ok tells the two apart.
QString readText(const QString& path, bool* ok) {
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

// Gives the pattern's first group with runs of white space made single blanks, so a title broken
// over two lines becomes one. Without a match the result is empty.
QString firstMatch(const QString& text, const QString& pattern) {
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    return re.match(text).captured(1).simplified();
}

// Tags go and entities are decoded, so a search meets the words as the reader sees them.
QString plainTextOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// A page of a tab: an optional prompt and edit box above a list.
QWidget* listPage(const QString& prompt, QLineEdit* edit, QListWidget* list) {
    // The edit box and list arrive without a parent; adding them to the layout makes the page
    // their owner. The buddy lets the access key in the prompt reach the edit box.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    if (edit) {
        auto* label = new QLabel(prompt);
        label->setWordWrap(true);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
    }
    layout->addWidget(list);
    return page;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), contents_(new QListWidget),
      indexEdit_(new QLineEdit), index_(new QListWidget), searchEdit_(new QLineEdit),
      results_(new QListWidget), page_(new QTextBrowser) {
    setWindowTitle(uiText("Help Topics"));
    // The help never keeps the program alive once the game window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    contents_->setObjectName("contents");
    indexEdit_->setObjectName("indexEdit");
    index_->setObjectName("index");
    searchEdit_->setObjectName("searchEdit");
    results_->setObjectName("searchResults");
    page_->setObjectName("page");
    page_->setAccessibleName(uiText("Help topic"));
    // A caret the arrow keys move, line by line, for a screen reader to read the line it reaches.
    page_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    tabs_->addTab(buildContentsTab(), uiText("&Contents"));
    tabs_->addTab(buildIndexTab(), uiText("&Index"));
    tabs_->addTab(buildSearchTab(), uiText("&Search"));
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tabs_);
    splitter->addWidget(page_);
    // Width gained by enlarging the window goes to the page, not to the tabs.
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(860, 580);
    splitter->setSizes({300, 560});

    connect(page_, &QTextBrowser::sourceChanged, this, &HelpViewer::followPage);
    // Opening a tab, also by its access key, puts the focus where the player types or picks.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        // In the order the tabs were added above: a tab moved there must move here too.
        QWidget* const targets[] = {contents_, indexEdit_, searchEdit_};
        if (tab >= 0 && tab < 3) targets[tab]->setFocus(Qt::TabFocusReason);
    });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    // Comes after the splitter is laid out: the factory knows the page by its window being a
    // HelpViewer.
    makeHelpAccessible(*page_);
}

QWidget* HelpViewer::buildContentsTab() {
    contents_->setAccessibleName(uiText("Contents"));
    connect(contents_, &QListWidget::currentItemChanged, this, &HelpViewer::showItemTopic);
    return listPage({}, nullptr, contents_);
}

QWidget* HelpViewer::buildIndexTab() {
    index_->setAccessibleName(uiText("Index"));
    connect(indexEdit_, &QLineEdit::textEdited, this, &HelpViewer::jumpInIndex);
    // Return shows the current entry even when it has not changed, which brings its topic back
    // after the page has followed a link elsewhere.
    connect(indexEdit_, &QLineEdit::returnPressed, this,
            [this] { showItemTopic(index_->currentItem()); });
    connect(index_, &QListWidget::currentItemChanged, this, &HelpViewer::showItemTopic);
    return listPage(uiText("&Type the first letters of the word you are looking for:"), indexEdit_,
                    index_);
}

QWidget* HelpViewer::buildSearchTab() {
    results_->setAccessibleName(uiText("Topics found"));
    connect(searchEdit_, &QLineEdit::textChanged, this, &HelpViewer::search);
    // Return opens the first topic found. With none found item(0) is null, which showItemTopic()
    // ignores.
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { showItemTopic(results_->item(0)); });
    connect(results_, &QListWidget::currentItemChanged, this, &HelpViewer::showItemTopic);
    return listPage(uiText("&Type the words to search for:"), searchEdit_, results_);
}

// When the contents file cannot be read, the topics and lists loaded before stay as they were.
bool HelpViewer::load(const QString& contentsFile, const QString& language) {
    bool ok = false;
    const QString list = readText(contentsFile, &ok);
    if (!ok) return false;
    const QDir dir = QFileInfo(contentsFile).absoluteDir();
    topics_.clear();
    for (const QString& rawLine : list.split('\n')) {
        const QString name = rawLine.trimmed();
        if (name.isEmpty() || name.startsWith('#')) continue;
        const QString translated = dir.filePath(language + '/' + name);
        // The language is tested first: an empty one would make the name "/rules.html", an
        // absolute path that no longer lies beside the contents file.
        const QString path = !language.isEmpty() && QFileInfo::exists(translated) ? translated : dir.filePath(name);
        const QString html = readText(path, &ok);
        if (!ok) continue;
        // The file's URL is also the topic's identity: topicAt() compares it with the page's
        // source to tell which topic is shown.
        Topic topic{firstMatch(html, "<title>(.*?)</title>"), QUrl::fromLocalFile(path),
                    {}, plainTextOf(html)};
        if (topic.title.isEmpty()) topic.title = name;
        // Matches only with name before content and both in double quotes. A content of "roll,
        // bet" gives the two keywords "roll" and "bet".
        const QString keywords = firstMatch(html, R"re(<meta\s+name="keywords"\s+content="([^"]*)")re");
        for (const QString& word : keywords.split(',', Qt::SkipEmptyParts))
            topic.keywords << word.trimmed();
        topics_ << topic;
    }
    fillContents();
    fillIndex();
    // Selecting the row is what opens the first topic, through currentItemChanged and
    // showItemTopic().
    if (!topics_.isEmpty()) contents_->setCurrentRow(0);
    return true;
}

// Adds one row per topic in the order of topics_, so a row number here is also a topic index;
// followPage() relies on that.
void HelpViewer::fillContents() {
    contents_->clear();
    for (int i = 0; i < topicCount(); ++i) {
        auto* item = new QListWidgetItem(topics_[i].title, contents_);
        item->setData(kTopicRole, i);
    }
}

// One entry per keyword and topic; a keyword found in several topics names the topic too.
void HelpViewer::fillIndex() {
    // Every use is counted before any entry is made, since the first entry of a word must already
    // know whether another topic has it. Case is ignored: "Bet" and "bet" count as one word.
    QHash<QString, int> uses;
    for (const Topic& topic : topics_)
        for (const QString& word : topic.keywords) ++uses[word.toLower()];
    QList<std::pair<QString, int>> entries;
    for (int i = 0; i < topicCount(); ++i)
        for (const QString& word : topics_[i].keywords)
            entries.append({uses[word.toLower()] > 1 ? word + QStringLiteral(" \u2014 ") + topics_[i].title
                                                     : word,
                            i});
    // Stable, so entries that differ only in case stay in contents order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    index_->clear();
    for (const auto& [text, topic] : entries) {
        auto* item = new QListWidgetItem(text, index_);
        item->setData(kTopicRole, topic);
    }
}

// Takes the first entry in sorted order that begins with the text, whatever its case. Making it
// current also shows its topic, so the page turns as the player types. Empty text matches the
// first entry; text that matches none leaves the list as it is.
void HelpViewer::jumpInIndex(const QString& typed) {
    const QString wanted = typed.trimmed();
    for (int row = 0; row < index_->count(); ++row) {
        if (index_->item(row)->text().startsWith(wanted, Qt::CaseInsensitive)) {
            index_->setCurrentRow(row);
            index_->scrollToItem(index_->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// Lists the topics whose text holds every word typed, in contents order.
void HelpViewer::search(const QString& words) {
    // Cleared before the test for empty input, so deleting the words also empties the list.
    results_->clear();
    const QStringList wanted = words.split(' ', Qt::SkipEmptyParts);
    if (wanted.isEmpty()) return;
    for (int i = 0; i < topicCount(); ++i) {
        const QString& text = topics_[i].plainText;
        // Words match anywhere, in any order and inside longer words: "die" also finds "soldier".
        if (std::all_of(wanted.begin(), wanted.end(), [&text](const QString& word) {
                return text.contains(word, Qt::CaseInsensitive);
            })) {
            auto* item = new QListWidgetItem(topics_[i].title, results_);
            item->setData(kTopicRole, i);
        }
    }
}

// The item is null when a list loses its current item, as when it is cleared.
void HelpViewer::showItemTopic(QListWidgetItem* item) {
    if (!item) return;
    showTopic(item->data(kTopicRole).toInt());
    // A topic found by search opens at the first place it holds the first word.
    if (item->listWidget() == results_) {
        // Leading blanks are skipped: "  odd bet" gives "odd". The search starts at the caret, so
        // when the topic was already shown and its caret has moved, it goes on from there.
        const QString first = searchEdit_->text().section(' ', 0, 0, QString::SectionSkipEmpty);
        if (!first.isEmpty()) page_->find(first);
    }
}

void HelpViewer::showTopic(int topic) {
    if (topic < 0 || topic >= topicCount()) return;
    // Setting the same source again would reload the page and lose the reader's place.
    if (page_->source() != topics_[topic].source) page_->setSource(topics_[topic].source);
}

int HelpViewer::currentTopic() const { return topicAt(page_->source()); }

int HelpViewer::topicAt(const QUrl& source) const {
    for (int i = 0; i < topicCount(); ++i)
        if (topics_[i].source == source) return i;
    return -1;
}

// Keeps the contents list on the topic shown, also when the page followed a link. The page
// announces its new source before it reports it, so the announced one counts.
void HelpViewer::followPage(const QUrl& source) {
    // A page that is no topic gives -1 and leaves the contents list on the last topic.
    const int topic = topicAt(source);
    if (topic < 0 || contents_->currentRow() == topic) return;
    // Unblocked, the new row would reach showTopic() while the page still reports its old source,
    // and the source would be set a second time in the middle of the change.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(topic);
}

void HelpViewer::present() {
    // When help is already the active window the earlier value is kept; otherwise closing it would
    // try to give the keyboard back to help itself.
    if (QApplication::activeWindow() != this) returnTo_ = QApplication::activeWindow();
    show();
    // show() alone leaves a minimized window minimized.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// With no window manager nothing hands the keyboard back to the game when help closes.
void HelpViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimized, and must
    // not move the keyboard. The pointer is null when no window was active or that window has
    // since been destroyed.
    if (returnTo_ && !event->spontaneous()) returnTo_->activateWindow();
}
