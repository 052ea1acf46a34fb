// Saves a picture of the program's window as it opens, for the README.
#include "ui/main_window.h"

#include <QApplication>
#include <QTest>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: palla_screenshot FILE.png\n";
        return 2;
    }
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !window.grab().save(arguments[1])) {
        std::cerr << "palla_screenshot: could not save " << arguments[1].toStdString() << '\n';
        return 1;
    }
    return 0;
}
