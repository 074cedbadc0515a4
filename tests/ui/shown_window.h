// A game window shown and active on a scripted machine, with its controls looked up by name.
#pragma once

#include <QApplication>
#include <QTest>

#include "main_window.h"
#include "scripted_platform.h"
#include "state_builder.h"

namespace pilvo::testing {

struct ShownWindow {
    ScriptedPlatform platform;
    GameDoor door{platform};
    Tsheet& sheet = door.sheet();
    MainWindow window{door, platform};

    ShownWindow() {
        window.show();
        window.activateWindow();
        QTEST_ASSERT(QTest::qWaitForWindowActive(&window));
    }

    const BetEntry& entry() const { return sheet.state().entry; }
    SheetView view() const { return viewOf(sheet.state()); }

    template <typename W = QWidget>
    W* control(const QString& name) const {
        W* found = window.findChild<W*>(name);
        QTEST_ASSERT(found);
        return found;
    }

    // The focus moves on as the Tab key moves it.
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // The name of the control holding the focus (a field's edit box is part of its field).
    static QString focusName() {
        QWidget* widget = QApplication::focusWidget();
        while (widget && widget->objectName().isEmpty()) widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }
};

}  // namespace pilvo::testing
