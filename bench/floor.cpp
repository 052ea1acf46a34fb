#include <QApplication>
#include <QWidget>

// The floor: a bare window of the program's size, shown, nothing else. The program's
// figures are read against this one, built and measured the same way.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(688, 540);
    window.show();
    return application.exec();
}
