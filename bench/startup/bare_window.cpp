// The baseline of the start-up benchmark: one empty widget with the game window's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(526, 362);
    window.setWindowTitle("Bare window");
    window.show();
    return QApplication::exec();
}
