// The help window: a contents list, a keyword index and a full-text search beside the topic shown.
//
// Help format: a contents file lists the topic files, one file name per line in contents order
// (blank lines and lines starting with '#' are skipped). Each topic is an HTML file beside it; its
// <title> names it in the contents, its <meta name="keywords" content="one, two"> gives its index
// entries, and topics link to one another by file name.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Reads the contents file and every topic it names; false when the contents file is missing
    // or unreadable. A topic is read in the language's folder beside the contents file when it is
    // there, in English otherwise; a topic file that cannot be read at all is left out.
    bool load(const QString& contentsFile, const QString& language = {});
    // Shows the window in front, or brings it there when already open.
    void present();

    int topicCount() const { return static_cast<int>(topics_.size()); }
    const QString& topicTitle(int topic) const { return topics_.at(topic).title; }
    void showTopic(int topic);
    // The topic the page shows, or -1.
    int currentTopic() const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Topic {
        QString title;
        QUrl source;
        QStringList keywords;
        QString plainText;  // for the search
    };

    QTabWidget* tabs_;
    QListWidget* contents_;
    QLineEdit* indexEdit_;
    QListWidget* index_;
    QLineEdit* searchEdit_;
    QListWidget* results_;
    QTextBrowser* page_;
    QList<Topic> topics_;
    QPointer<QWidget> returnTo_;  // the window that had the keyboard when help was asked for

    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    void fillContents();
    void fillIndex();
    void jumpInIndex(const QString& typed);
    void search(const QString& words);
    void showItemTopic(QListWidgetItem* item);
    int topicAt(const QUrl& source) const;
    void followPage(const QUrl& source);
};
