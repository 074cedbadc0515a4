// The help window's accessible interfaces: a dialog for the window, a document of clean text for
// the page, which screen readers read line by line as the caret moves, or all at once.
#include "help_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "help_viewer.h"

namespace {

// Marks the page for the factory; a text browser without this property gets no interface from it.
constexpr const char* kHelpPage = "pilvoHelpPage";

// The page's text is the document's plain text, which has as many characters as the document has
// positions before its end: every offset is a document position. A line is a line as the page
// shows it, a paragraph wrapped into several being several lines: a screen reader reads the line
// the caret moves to.
class HelpPageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpPageAccessible(QTextBrowser* page) : QAccessibleWidget(page, QAccessible::Document) {}

    // The caller gets an untyped pointer, so the cast must come first: with two base classes the
    // text interface lies at an address of its own within the object.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    using QAccessibleWidget::text;
    // The end is exclusive: text(3, 7) gives the four characters at 3 to 6.
    QString text(int start, int end) const override { return plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(plain().size()); }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override { select(position, position); }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    // The page has one cursor and so at most one selection, number 0. Any other number, or no
    // selection, gives an empty range at 0.
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = page()->textCursor();
        const bool selected = index == 0 && cursor.hasSelection();
        *start = selected ? cursor.selectionStart() : 0;
        *end = selected ? cursor.selectionEnd() : 0;
    }
    // With a single cursor there is nothing to add to: the new range replaces the old one, as in
    // setSelection().
    void addSelection(int start, int end) override { select(start, end); }
    void setSelection(int, int start, int end) override { select(start, end); }
    // Clearing moves the anchor to the caret, so the caret stays where it was.
    void removeSelection(int) override {
        QTextCursor cursor = page()->textCursor();
        cursor.clearSelection();
        page()->setTextCursor(cursor);
    }
    // The layout gives the caret's place and height, the page's font the character's width. At the
    // end of the text there is no character and the width is 0. The viewport's coordinates are
    // turned into the screen's, which accessibility expects.
    QRect characterRect(int offset) const override {
        QTextCursor cursor(page()->document());
        cursor.setPosition(clamped(offset));
        const QRect caret = page()->cursorRect(cursor);
        const int width = page()->fontMetrics().horizontalAdvance(plain().mid(offset, 1));
        return QRect(page()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    // ensureCursorVisible() follows the page's own cursor, so the caret has to move to the place
    // first; that also drops any selection.
    void scrollToSubstring(int start, int) override {
        QTextCursor cursor(page()->document());
        cursor.setPosition(clamped(start));
        page()->setTextCursor(cursor);
        page()->ensureCursorVisible();
    }
    // Reports the whole text as one run without attributes, whatever the offset asked about.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        return line(clamped(offset), 0, start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        return line(clamped(offset), -1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        return line(clamped(offset), 1, start, end);
    }

private:
    // The shown line `step` lines from the one holding the offset (-1 before, 0 at, 1 after), with
    // the paragraph's line break when it ends one; nothing past either end of the page.
    QString line(int offset, int step, int* start, int* end) const {
        QTextBlock block = page()->document()->findBlock(offset);
        QTextLayout* layout = block.layout();
        int number = 0;
        if (layout && layout->lineCount() > 0) {
            const QTextLine at = layout->lineForTextPosition(offset - block.position());
            number = at.isValid() ? at.lineNumber() : layout->lineCount() - 1;
        }
        number += step;
        while (block.isValid() && (number < 0 || !block.layout() || number >= std::max(1, block.layout()->lineCount()))) {
            if (number < 0) {
                block = block.previous();
                number += block.isValid() && block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
            } else {
                number -= block.layout() ? std::max(1, block.layout()->lineCount()) : 1;
                block = block.next();
            }
        }
        if (!block.isValid()) {
            *start = *end = -1;
            return {};
        }
        const QTextLine shown = block.layout()->lineCount() > 0 ? block.layout()->lineAt(number) : QTextLine();
        *start = block.position() + (shown.isValid() ? shown.textStart() : 0);
        *end = shown.isValid() ? *start + shown.textLength() : block.position() + block.length() - 1;
        const bool lastOfBlock = !shown.isValid() || number == block.layout()->lineCount() - 1;
        if (lastOfBlock && *end < characterCount()) ++*end;
        return text(*start, *end);
    }

    QTextBrowser* page() const { return static_cast<QTextBrowser*>(widget()); }
    QString plain() const { return page()->document()->toPlainText(); }
    // The count itself is allowed: it is the caret's place after the last character.
    int clamped(int offset) const { return qBound(0, offset, characterCount()); }
    // The anchor goes to start and the caret to end, which may lie before it; equal values just
    // place the caret. In a text of 10 characters, select(4, 25) selects from 4 to 10.
    void select(int start, int end) {
        QTextCursor cursor(page()->document());
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        page()->setTextCursor(cursor);
    }
};

// Returning null lets Qt go on to its other factories, so widgets outside the help keep their
// usual interfaces.
QAccessibleInterface* helpAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("HelpViewer")) return new QAccessibleWidget(widget, QAccessible::Dialog);
    if (className == QLatin1String("QTextBrowser") && qobject_cast<HelpViewer*>(widget->window()) &&
        widget->property(kHelpPage).toBool())
        return new HelpPageAccessible(static_cast<QTextBrowser*>(widget));
    return nullptr;
}

}  // namespace

void makeHelpAccessible(QTextBrowser& page) {
    static const bool installed = [] {
        QAccessible::installFactory(helpAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Set before the query below: that query may itself create the interface, and without the mark
    // the factory would decline the page.
    page.setProperty(kHelpPage, true);
    // Building the page may already have made Qt's own interface for it, which is dropped so that
    // the next one asked for is the help's.
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(&page);
        early && !dynamic_cast<HelpPageAccessible*>(early))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}
