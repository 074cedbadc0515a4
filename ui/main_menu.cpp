// The menu's items carry no shortcut keys: "&" marks each caption's access letter.
#include "main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "menu_table.h"
#include "window_layout.h"

namespace {

using window_layout::qs;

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

void buildMainMenu(QMenuBar& bar, const std::function<void(const std::string& item)>& run) {
    qApp->installEventFilter(new AltChordGuard(&bar));
    for (const pilvo::Menu& m : pilvo::kMenus) {
        QMenu* menu = bar.addMenu(qs(pilvo::tr(m.caption)));
        menu->setObjectName(qs(m.name));
        for (const pilvo::MenuItem& item : m.items) {
            QAction* action = item.command ? menu->addAction(qs(pilvo::tr(item.caption))) : menu->addSeparator();
            action->setObjectName(qs(item.name));
            if (!item.command) continue;
            // A level's caption and check mark are the game's; the window copies them from the view.
            action->setCheckable(item.level);
            QObject::connect(action, &QAction::triggered, &bar, [run, name = std::string(item.name)] { run(name); });
        }
    }
}
