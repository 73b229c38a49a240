// The baseline of the start-up benchmark: a bare QMainWindow shown maximised, as the block
// IDE shows its window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
