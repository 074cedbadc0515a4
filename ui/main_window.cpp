// Placeholder until the window is built.
#include "main_window.h"

MainWindow::MainWindow(pilvo::Tsheet& sheet, QWidget* parent) : QMainWindow(parent), sheet_(sheet) {
    setWindowTitle("Pilvo Dice");
}
void MainWindow::refresh() {}
