// Saves a picture of the program's window as it opens, for the README.
#include "ui/main_window.h"

#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: palla_screenshot FILE.png\n", stderr);
        return 2;
    }
    TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)
        || !window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "palla_screenshot: could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
