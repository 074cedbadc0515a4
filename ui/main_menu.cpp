// The menu's items carry no shortcut keys: "&" marks each caption's access letter.
#include "main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Item {
    const char* name = nullptr;
    const char* caption = nullptr;  // nullptr for a separator
    bool checkable = false;
};

struct Menu {
    const char* name = nullptr;
    const char* caption = nullptr;
    std::initializer_list<Item> items;
};

const std::initializer_list<Menu> kMenus{
    {"Game1", "&Game",
     {{"New1", "&New", false},
      {"N1", nullptr, false},
      {"LittleGame1", "&Small Change", true},
      {"Intermediate1", "&Intermediate", true},
      {"BigBucks1", "&Big Bucks", true},
      {"N2", nullptr, false},
      {"Exit1", "E&xit", false}}},
    {"Help1", "&Help",
     {{"Rules1", "&Help Topics", false},
      {"N3", nullptr, false},
      {"Quote1", "&Quote", false},
      {"About1", "&About", false}}},
};

bool isAltKey(int key) { return key == Qt::Key_Alt || key == Qt::Key_Meta; }

// Alt pressed and released alone puts the menu bar in keyboard mode; Alt held with an access
// letter (Alt+T) does not. Qt's menu bar arms itself on the ShortcutOverride of an Alt press and
// fires on the next key event if that is the Alt release. With a screen reader on, Qt's bridge to
// the accessibility bus holds every key press and release until the bus answers, then posts a
// copy; a posted key press raises its ShortcutOverride anew, and on a slow bus that second one
// came after the access letter had done its work and armed the menu bar again for the Alt
// release posted after it. So once Alt has been held with another key, no Alt press arms the
// menu bar until an Alt release has come through. Nor does it reach a menu: the access letter of
// a menu (Alt+H) opens it at once, and the Alt press posted after that went to the open menu,
// which closes on Alt.
//
// The filter is the application's and older than the bridge's, which the bridge installs once the
// accessibility bus has answered: the bridge holds the keys before this filter sees them, and
// this filter sees every ShortcutOverride before the menu bar, which watches only its window
// while unarmed.
class AltChordGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isAltKey(key->key())) return chorded_;
            if (key->modifiers() & Qt::AltModifier) chorded_ = true;
        } else if (event->type() == QEvent::KeyPress && isAltKey(static_cast<QKeyEvent*>(event)->key())) {
            return chorded_;
        } else if (event->type() == QEvent::KeyRelease && isAltKey(static_cast<QKeyEvent*>(event)->key())) {
            chorded_ = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool chorded_ = false;
};

}  // namespace

void buildMainMenu(QMenuBar& bar, const std::function<void(const char* item)>& run) {
    qApp->installEventFilter(new AltChordGuard(&bar));
    for (const Menu& m : kMenus) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const Item& item : m.items) {
            QAction* action = item.caption ? menu->addAction(QString::fromLatin1(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (!item.caption) continue;
            action->setCheckable(item.checkable);
            // The check marks are the rules' to set; the window copies them from the view.
            QObject::connect(action, &QAction::triggered, &bar, [run, name = item.name] { run(name); });
        }
    }
}
