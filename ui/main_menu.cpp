// The menu's items carry no shortcut keys: "&" marks each caption's access letter.
#include "main_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

using Handler = void (pilvo::Tsheet::*)();

struct Item {
    const char* name = nullptr;
    const char* caption = nullptr;  // nullptr for a separator
    Handler handler = nullptr;
    bool checkable = false;
};

struct Menu {
    const char* name = nullptr;
    const char* caption = nullptr;
    std::initializer_list<Item> items;
};

const std::initializer_list<Menu> kMenus{
    {"Game1", "&Game",
     {{"New1", "&New", &pilvo::Tsheet::New1Click, false},
      {"N1", nullptr, nullptr, false},
      {"LittleGame1", "&Small Change", &pilvo::Tsheet::LittleGame1Click, true},
      {"Intermediate1", "&Intermediate", &pilvo::Tsheet::Intermediate1Click, true},
      {"BigBucks1", "&Big Bucks", &pilvo::Tsheet::BigBucks1Click, true},
      {"N2", nullptr, nullptr, false},
      {"Exit1", "E&xit", &pilvo::Tsheet::Exit1Click, false}}},
    {"Help1", "&Help",
     {{"Rules1", "&Help Topics", &pilvo::Tsheet::Rules1Click, false},
      {"N3", nullptr, nullptr, false},
      {"Quote1", "&Quote", &pilvo::Tsheet::Quote1Click, false},
      {"About1", "&About", &pilvo::Tsheet::About1Click, false}}},
};

}  // namespace

void buildMainMenu(QMenuBar& bar, pilvo::Tsheet& sheet, const std::function<void()>& after) {
    for (const Menu& m : kMenus) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        for (const Item& item : m.items) {
            QAction* action = item.caption ? menu->addAction(QString::fromLatin1(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            if (!item.handler) continue;
            action->setCheckable(item.checkable);
            // The check marks are the rules' to set; the window copies them on refresh.
            QObject::connect(action, &QAction::triggered, &bar, [&sheet, after, handler = item.handler] {
                (sheet.*handler)();
                after();
            });
        }
    }
}
