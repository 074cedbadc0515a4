// The game window: shows the rules' control models and forwards the player's input to them.
#pragma once

#include <QMainWindow>

#include "sheet_rules.h"

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(pilvo::Tsheet& sheet, QWidget* parent = nullptr);
    // Shows every control model as it stands.
    void refresh();

private:
    pilvo::Tsheet& sheet_;
};
