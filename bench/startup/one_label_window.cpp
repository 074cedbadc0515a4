// The floor of the start-up benchmark for a window that shows text: one label in an otherwise
// empty widget of the game window's client size. Drawing any text loads a font through
// fontconfig, which a bare window never does.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(526, 362);
    window.setWindowTitle("One label");
    QLabel label(QStringLiteral("Round: 1"), &window);
    label.move(344, 16);
    window.show();
    return QApplication::exec();
}
