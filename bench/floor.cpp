#include "bench/probe.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

// The floor: a bare window of the program's size, shown, nothing else. Every figure of
// the program is read against this one, built and measured the same way.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(688, 540);
    Probe probe(window, nullptr, nullptr);
    if (!probe.Configure(argc, argv)) {
        std::fputs("usage: palla_floor startup | run IDLE_MS MOVING_MS TICKS\n", stderr);
        return 2;
    }
    window.show();
    return application.exec();
}
