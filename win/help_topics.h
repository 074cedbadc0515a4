// The help as the game ships it (help/contents.txt and one HTML file a topic, with a folder of
// them a language), read as plain text for the help window: each topic's title, index words and
// text, the index of every word and the search.
//
// The contents file lists the topic files, one a line in contents order (blank lines and lines
// starting with '#' are skipped). A topic's <title> names it, its <meta name="keywords"
// content="one, two"> gives its index words.
#pragma once

#include <string>
#include <vector>

namespace win {

struct HelpTopic {
    std::wstring file;
    std::wstring title;
    std::vector<std::wstring> keywords;
    std::wstring text;  // the topic as plain text, its lines broken by "\r\n"
};

struct IndexEntry {
    std::wstring text;  // the word, and the topic's title where the word names more than one
    int topic = 0;
};

class HelpTopics {
public:
    // Reads the contents file and the topics it names, each in the language's folder beside it
    // where it is there, in English otherwise; false when the contents file cannot be read. A topic
    // that cannot be read is left out.
    bool load(const std::wstring& contentsFile, const std::string& language);
    const std::vector<HelpTopic>& topics() const { return topics_; }
    // Every index word with its topic, in alphabetical order.
    std::vector<IndexEntry> index() const;
    // The topics whose text holds every word of the search, in contents order.
    std::vector<int> search(const std::wstring& words) const;

private:
    std::vector<HelpTopic> topics_;
};

// The text of an HTML page as plain lines: paragraphs and headings apart, list items marked,
// table cells apart by tabs, and entities read.
std::wstring plainTextOf(const std::wstring& html);

}  // namespace win
